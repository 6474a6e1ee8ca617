#include "msgboxwatcher.h"
#include "windowlookup.h"
#include <algorithm>

namespace {

constexpr int kMessageTextId = 0xFFFF;   // the static that holds a box's message

BOOL CALLBACK ReadChild(HWND child, LPARAM parameter) {
    SeenMessageBox* box = reinterpret_cast<SeenMessageBox*>(parameter);
    std::string kind = WindowClassOf(child);
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (kind == "Button") {
        box->buttons.push_back(WindowTextOf(child));
        if ((style & 0x0F) == BS_DEFPUSHBUTTON) box->defaultButton = box->buttons.back();
    } else if (kind == "Static") {
        if ((style & SS_TYPEMASK) == SS_ICON) box->hasIcon = true;
        else if (GetDlgCtrlID(child) == kMessageTextId || box->text.empty())
            box->text = WindowTextOf(child);
    }
    return TRUE;
}

} // namespace

MessageBoxWatcher::MessageBoxWatcher(DWORD processId)
    : processId_(processId), thread_(&MessageBoxWatcher::Watch, this) {}

MessageBoxWatcher::~MessageBoxWatcher() {
    stop_ = true;
    thread_.join();
}

void MessageBoxWatcher::Answer(std::initializer_list<int> buttonIds) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.assign(buttonIds.begin(), buttonIds.end());
}

std::vector<SeenMessageBox> MessageBoxWatcher::Seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool MessageBoxWatcher::WaitForBoxes(size_t count, DWORD timeoutMs) const {
    for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
        if (Seen().size() >= count) return true;
        Sleep(20);
    }
    return Seen().size() >= count;
}

void MessageBoxWatcher::Watch() {
    while (!stop_) {
        if (!DismissOne()) Sleep(20);
    }
}

// Reads and answers one new box; false when there is none.
bool MessageBoxWatcher::DismissOne() {
    answered_.erase(std::remove_if(answered_.begin(), answered_.end(),
                                   [](HWND window) { return !IsWindow(window); }),
                    answered_.end());
    HWND found = nullptr;
    for (HWND window : TopLevelWindowsOf(processId_))
        if (WindowClassOf(window) == "#32770" &&
            std::find(answered_.begin(), answered_.end(), window) == answered_.end()) {
            found = window;
            break;
        }
    if (!found) return false;
    Sleep(50);   // let the box finish laying out its controls

    SeenMessageBox box;
    box.caption = WindowTextOf(found);
    EnumChildWindows(found, ReadChild, reinterpret_cast<LPARAM>(&box));
    int answer = IDOK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back(box);
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
    }
    answered_.push_back(found);
    PostMessageA(found, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(found, answer)));
    return true;
}
