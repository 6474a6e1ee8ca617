#include "usermessage.h"
#include "core/image/settings.h"
#include "core/strings/string.h"
#include <windows.h>

namespace {

void ShowWithoutOwner(StringObject* message) {
    const char* caption = RunsInMdiMode() ? ApplicationName() : "Message";
    MessageBoxA(nullptr, StringText(message), caption, MB_OK | MB_ICONINFORMATION);
}

void (*userMessageBox)(StringObject*) = ShowWithoutOwner;

} // namespace

void SetUserMessageBox(void (*show)(StringObject* message)) { userMessageBox = show; }

void ShowUserMessage(StringObject* message) { userMessageBox(message); }
