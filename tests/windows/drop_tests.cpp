// OLE drops on real windows: this thread runs DoDragDrop with a data object
// of files and text while another thread moves the pointer and releases the
// button with SendInput. The drop only queues the event: DropObject runs at
// the start of the next loop iteration, for the control under the drop point
// when it handles DropObject, else for the window, with a DragItem that
// carries what was dropped.
#include "windowtesting.h"
#include "ui/drops/dragitem.h"
#include "ui/loop/eventloop.h"
#include "ui/loop/uistate.h"
#include "core/strings/string.h"
#include "files/fileclasses.h"
#include <gtest/gtest.h>
#include <ole2.h>
#include <shlobj.h>
#include <cstring>
#include <string>
#include <thread>

namespace {

const char kFiles[] = "C:\\tessel\\first.dat\0C:\\tessel\\second.dat\0";
const char kText[] = "KJFK";

HGLOBAL Copy(const void* bytes, size_t size, size_t offset = 0) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, offset + size);
    char* to = static_cast<char*>(GlobalLock(block));
    memcpy(to + offset, bytes, size);
    GlobalUnlock(block);
    return block;
}

// Two files (CF_HDROP) and a text (CF_TEXT), as a file manager or an editor
// would offer them.
class FilesAndText : public IDataObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        *medium = STGMEDIUM{};
        medium->tymed = TYMED_HGLOBAL;
        if (format->cfFormat == CF_TEXT) {
            medium->hGlobal = Copy(kText, sizeof kText);
        } else {
            DROPFILES header{sizeof header, {0, 0}, FALSE, FALSE};
            medium->hGlobal = Copy(kFiles, sizeof kFiles, sizeof header);
            memcpy(GlobalLock(medium->hGlobal), &header, sizeof header);
            GlobalUnlock(medium->hGlobal);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        bool offered = format->cfFormat == CF_TEXT || format->cfFormat == CF_HDROP;
        return offered && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

// The usual drop source: the drop happens when the left button is released.
class ButtonDropSource : public IDropSource {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || iid == IID_IDropSource ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        if (escape) return DRAGDROP_S_CANCEL;
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

std::string PathOf(ObjectInstance* folderItem) {
    PathSpan path = FolderItemPath(folderItem);
    return std::string(path.bytes, path.length);
}

// "spot" (100, 40, 60 x 40) handles DropObject, and so does the window.
TEST(Dropping, DropObjectRunsAtTheNextLoopIterationWithTheDroppedItems) {
    struct Case {
        POINT at;              // content coordinates of the drop
        const char* log;
    } const cases[] = {
        {{30, 20}, "track:drop(30,20) text=KJFK files=2 "},
        {{120, 60}, "spot:drop(120,60) text=KJFK files=2 "},
    };
    WindowImage image("mdi");
    ObjectRef window(image.Create("TrackingWindow"));
    HWND hwnd = HandleOf(window.get());
    SendMouseAt(ParkingPoint());
    RunLoopFor(400);
    POINT origin = ContentOrigin(hwnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // The drag starts with the button held down on the window, as a
        // drag from within the program does.
        SendMouseAt(POINT{origin.x + 200, origin.y + 110}, MOUSEEVENTF_LEFTDOWN);
        RunLoopFor(3000, [] { return GetKeyState(VK_LBUTTON) < 0; });
        ASSERT_LT(GetKeyState(VK_LBUTTON), 0);
        POINT target{origin.x + c.at.x, origin.y + c.at.y};
        std::thread hand([target] {
            Sleep(600);
            SendMouseAt(POINT{target.x + 5, target.y + 5});
            Sleep(400);
            SendMouseAt(target);
            Sleep(400);
            SendMouseAt(target, MOUSEEVENTF_LEFTUP);
        });
        FilesAndText data;
        ButtonDropSource source;
        DWORD effect = DROPEFFECT_NONE;
        image.ClearLog();
        HRESULT result = DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
        hand.join();
        EXPECT_EQ(DRAGDROP_S_DROP, result);
        EXPECT_EQ(static_cast<DWORD>(DROPEFFECT_COPY), effect);
        EXPECT_EQ(std::string::npos, image.Log().find("drop")) << "nothing runs inside the drop";
        // One loop iteration (a message waits, so it does not block) delivers it.
        PostMessageA(hwnd, WM_NULL, 0, 0);
        RunLoopIteration();
        EXPECT_NE(std::string::npos, image.Log().find(c.log)) << image.Log();

        ObjectInstance*& item = image.Global<ObjectInstance*>("droppedItem");
        ASSERT_TRUE(item);
        AsDragItem(item)->currentFile = 0;
        ObjectRef first(dragItemFolderItemGetter(item, 0));
        ASSERT_TRUE(DragItemNextItem(item));
        ObjectRef second(dragItemFolderItemGetter(item, 0));
        EXPECT_FALSE(DragItemNextItem(item));
        EXPECT_EQ("C:\\tessel\\first.dat", PathOf(first.get()));
        EXPECT_EQ("C:\\tessel\\second.dat", PathOf(second.get()));
        UnlockObject(item);
        item = nullptr;
    }
}

// The target that the window registered, as the system finds it.
IDropTarget* RegisteredTarget(HWND hwnd) {
    return static_cast<IDropTarget*>(GetPropA(hwnd, "OleDropTargetInterface"));
}

// Drops that nobody takes, through the window's registered target: a window
// without a DropObject handler refuses them (no effect, nothing queued), and
// a window closed before the loop runs again gets no DropObject.
TEST(Dropping, DropsThatNobodyTakes) {
    WindowImage image("mdi");
    ObjectRef plain(image.Create("Kind0Window"));
    ObjectRef tracking(image.Create("TrackingWindow"));
    RunLoopFor(300);
    FilesAndText data;
    for (ObjectInstance* window : {plain.get(), tracking.get()}) {
        HWND hwnd = HandleOf(window);
        IDropTarget* target = RegisteredTarget(hwnd);
        ASSERT_TRUE(target) << "every window is registered for drops";
        POINT origin = ContentOrigin(hwnd);
        POINTL at{origin.x + 5, origin.y + 5};
        DWORD effect = DROPEFFECT_COPY;
        EXPECT_EQ(S_OK, target->DragEnter(&data, MK_LBUTTON, at, &effect));
        DWORD offered = effect;
        effect = DROPEFFECT_COPY;
        EXPECT_EQ(S_OK, target->Drop(&data, 0, at, &effect));
        EXPECT_EQ(offered, effect);
        EXPECT_EQ(window == plain.get() ? DROPEFFECT_NONE : DROPEFFECT_COPY, static_cast<int>(effect));
    }
    RuntimeCloseWindow(tracking.get());
    image.ClearLog();
    RunLoopFor(300);
    EXPECT_EQ("", image.Log());
    EXPECT_EQ(nullptr, image.Global<ObjectInstance*>("droppedItem"));
}

} // namespace
