// Registering mnemonics.
#include "controlshortcuts.h"
#include "mnemonics.h"

void RegisterMnemonic(Pane* pane, const StringObject* caption, ShortcutKind kind) {
    RegisterMnemonicKey(pane, MnemonicOf(caption), kind);
}

void RegisterMnemonicKey(Pane* pane, char mnemonic, ShortcutKind kind) {
    RemoveShortcutsOf(nullptr, pane);
    char text[8];
    if (MnemonicShortcutText(mnemonic, text)) AddShortcut(text, kind, nullptr, pane);
}
