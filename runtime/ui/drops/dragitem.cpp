// DragItem: the built-in class, its destructor and its accessors.
#include "dragitem.h"
#include "core/objects/properties.h"
#include "core/strings/string.h"
#include "core/services/utility.h"
#include "files/fileclasses.h"

namespace {

ClassRecord* dragItemClass;

void DestroyDragItem(ObjectInstance* object, ClassRecord*) {
    DragItemFields* item = AsDragItem(object);
    RuntimeUnlockString(item->text);
    item->text = nullptr;
    for (int32_t i = 0; i < item->fileCount; i++) RuntimeUnlockString(item->files[i]);
    if (item->files) RuntimeFree(item->files, sizeof(StringObject*) * static_cast<size_t>(item->fileCount));
    item->files = nullptr;
    item->fileCount = 0;
}

template <typename Routine>
uint32_t Address(Routine routine) { return reinterpret_cast<uint32_t>(routine); }

} // namespace

void RegisterDragItemClass() {
    if (dragItemClass) return;
    dragItemClass = RegisterBuiltinClass("DragItem", nullptr, sizeof(DragItemFields), nullptr, &DestroyDragItem);
    using P = PropertyType;
    AddProperty(dragItemClass, "Text", P::String, Address(&dragItemTextGetter), 0, 0);
    AddProperty(dragItemClass, "FolderItem", P::Object, Address(&dragItemFolderItemGetter), 0, 0,
                FolderItemClass());
    AddProperty(dragItemClass, "DropLeft", P::Integer, Address(&dragItemDropLeft), 0, 0);
    AddProperty(dragItemClass, "DropTop", P::Integer, Address(&dragItemDropTop), 0, 0);
    AddProperty(dragItemClass, "DropWidth", P::Integer, Address(&dragItemDropWidth), 0, 0);
    AddProperty(dragItemClass, "DropHeight", P::Integer, Address(&dragItemDropHeight), 0, 0);
}

ClassRecord* DragItemClass() { return dragItemClass; }

ObjectInstance* NewDragItem(POINT at, StringObject* text, StringObject* const* files, int32_t fileCount) {
    RegisterDragItemClass();
    ObjectInstance* object = NewInstance(dragItemClass);
    DragItemFields* item = AsDragItem(object);
    item->dropLeft = at.x;
    item->dropTop = at.y;
    RuntimeLockString(text);
    item->text = text;
    if (fileCount > 0) {
        item->files = static_cast<StringObject**>(RuntimeAlloc(sizeof(StringObject*) * static_cast<size_t>(fileCount)));
        for (int32_t i = 0; i < fileCount; i++) {
            RuntimeLockString(files[i]);
            item->files[i] = files[i];
        }
        item->fileCount = fileCount;
    }
    return object;
}

extern "C" {

bool DragItemTextAvailable(ObjectInstance* item) {
    return item && AsDragItem(item)->text;
}

StringObject* dragItemTextGetter(ObjectInstance* item, uint32_t) {
    if (!item) return nullptr;
    RuntimeLockString(AsDragItem(item)->text);
    return AsDragItem(item)->text;
}

bool DragItemFolderItemAvailable(ObjectInstance* item) {
    return item && AsDragItem(item)->currentFile < AsDragItem(item)->fileCount;
}

ObjectInstance* dragItemFolderItemGetter(ObjectInstance* item, uint32_t) {
    if (!DragItemFolderItemAvailable(item)) return nullptr;
    return NewFolderItemFor(AsDragItem(item)->files[AsDragItem(item)->currentFile]);
}

// Moves to the next dropped file; false when there is none.
bool DragItemNextItem(ObjectInstance* item) {
    if (!item || AsDragItem(item)->currentFile + 1 >= AsDragItem(item)->fileCount) return false;
    AsDragItem(item)->currentFile++;
    return true;
}

int32_t dragItemDropLeft(ObjectInstance* item) { return item ? AsDragItem(item)->dropLeft : 0; }
int32_t dragItemDropTop(ObjectInstance* item) { return item ? AsDragItem(item)->dropTop : 0; }
// A drop lands on a point: its area is empty.
int32_t dragItemDropWidth(ObjectInstance*) { return 0; }
int32_t dragItemDropHeight(ObjectInstance*) { return 0; }

}
