// The drop target: an IDropTarget per runtime window, registered with
// RegisterDragDrop. It offers to take a drop of files or text where the
// window or a control under the point handles DropObject; the drop itself
// only queues the event, which the event loop delivers.
#include "droptarget.h"
#include "ui/loop/deferredevents.h"
#include "dragitem.h"
#include "ui/controls/controlbase.h"
#include "ui/panes/pane.h"
#include "ui/windows/windowevents.h"
#include "ui/windows/windowinput.h"
#include "core/strings/string.h"
#include <ole2.h>
#include <shellapi.h>
#include <vector>

namespace {

FORMATETC Format(CLIPFORMAT format) { return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

bool Offers(IDataObject* data, CLIPFORMAT format) {
    FORMATETC f = Format(format);
    return data && data->QueryGetData(&f) == S_OK;
}

bool CarriesFilesOrText(IDataObject* data) { return Offers(data, CF_HDROP) || Offers(data, CF_TEXT); }

// The window's content coordinates of a screen point.
POINT ContentPoint(HWND hwnd, POINTL screen) {
    POINT point{screen.x, screen.y};
    ScreenToClient(hwnd, &point);
    return point;
}

// Who takes a drop at the point: the front-most control there that handles
// DropObject, else the window when it does; false when nobody would.
bool FindReceiver(RuntimeWindow* window, POINT point, ObjectInstance** control) {
    *control = nullptr;
    if (!window || !window->object || window->closing) return false;
    if (Pane* pane = VisiblePaneAt(window, point.x, point.y)) {
        ObjectInstance* candidate = pane->control();
        if (FindEventHandler(candidate, ControlEventDeclaration(ControlEvent::DropObject))) {
            *control = candidate;
            return true;
        }
    }
    return HasWindowHandler(window->object, WindowEvent::DropObject);
}

DWORD AllowedEffect(DWORD allowed) {
    for (DWORD effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK})
        if (allowed & effect) return effect;
    return DROPEFFECT_NONE;
}

StringObject* DroppedText(IDataObject* data) {
    FORMATETC f = Format(CF_TEXT);
    STGMEDIUM medium{};
    if (data->GetData(&f, &medium) != S_OK) return nullptr;
    StringObject* text = nullptr;
    if (const char* bytes = static_cast<const char*>(GlobalLock(medium.hGlobal))) {
        size_t size = GlobalSize(medium.hGlobal), length = 0;
        while (length < size && bytes[length]) length++;
        text = length ? NewString(bytes, static_cast<uint32_t>(length)) : nullptr;
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return text;
}

std::vector<StringObject*> DroppedFiles(IDataObject* data) {
    std::vector<StringObject*> files;
    FORMATETC f = Format(CF_HDROP);
    STGMEDIUM medium{};
    if (data->GetData(&f, &medium) != S_OK) return files;
    HDROP drop = static_cast<HDROP>(medium.hGlobal);
    UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; i++) {
        UINT length = DragQueryFileA(drop, i, nullptr, 0);
        std::vector<char> path(length + 1);
        DragQueryFileA(drop, i, path.data(), length + 1);
        files.push_back(NewString(path.data(), length));
    }
    ReleaseStgMedium(&medium);
    return files;
}

class WindowDropTarget final : public IDropTarget {
public:
    explicit WindowDropTarget(HWND hwnd) : hwnd_(hwnd) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDropTarget) {
            *out = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        ULONG left = --refs_;
        if (!left) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
        accepts_ = CarriesFilesOrText(data);
        return DragOver(0, at, effect);
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL at, DWORD* effect) override {
        ObjectInstance* control;
        bool taken = accepts_ && FindReceiver(RuntimeWindowFromHandle(hwnd_), ContentPoint(hwnd_, at), &control);
        *effect = taken ? AllowedEffect(*effect) : DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
        RuntimeWindow* window = RuntimeWindowFromHandle(hwnd_);
        POINT point = ContentPoint(hwnd_, at);
        ObjectInstance* control;
        if (!CarriesFilesOrText(data) || !FindReceiver(window, point, &control)) {
            *effect = DROPEFFECT_NONE;
            return S_OK;
        }
        StringRef text(DroppedText(data));
        std::vector<StringObject*> files = DroppedFiles(data);
        ObjectRef item(NewDragItem(point, text.get(), files.data(), static_cast<int32_t>(files.size())));
        for (StringObject* file : files) RuntimeUnlockString(file);
        QueueDropEvent(window->object, control, item.get());
        *effect = AllowedEffect(*effect);
        return S_OK;
    }

private:
    ~WindowDropTarget() = default;
    HWND hwnd_;                    // the window is looked up at each call: it may have closed
    ULONG refs_ = 1;
    bool accepts_ = false;
};

} // namespace

bool AcceptDrops(HWND hwnd) {
    WindowDropTarget* target = new WindowDropTarget(hwnd);
    HRESULT result = RegisterDragDrop(hwnd, target);
    target->Release();     // the registration holds it
    return result == S_OK;
}

void StopAcceptingDrops(HWND hwnd) { RevokeDragDrop(hwnd); }
