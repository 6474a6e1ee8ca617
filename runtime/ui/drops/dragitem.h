// DragItem: what a drop hands to DropObject. It holds the dropped text, the
// dropped files (one at a time: NextItem moves to the next) and the drop
// point in the content coordinates of the window that took the drop.
#pragma once
#include "core/objects/objects.h"
#include <windows.h>
#include <cstdint>

struct StringObject;

struct DragItemFields {
    ObjectInstance header;
    int32_t dropLeft, dropTop;     // 24: the drop point; a drop has no area
    StringObject* text;            // 32: nil when the drop carried no text
    StringObject** files;          // 36: full paths, a runtime block
    int32_t fileCount;             // 40
    int32_t currentFile;           // 44: the file that FolderItem gives
};
static_assert(sizeof(DragItemFields) == 48, "a DragItem object is 48 bytes");

inline DragItemFields* AsDragItem(ObjectInstance* object) {
    return reinterpret_cast<DragItemFields*>(object);
}

void RegisterDragItemClass();
ClassRecord* DragItemClass();

// A new drag item at that point. The text and the paths are locked.
ObjectInstance* NewDragItem(POINT at, StringObject* text, StringObject* const* files, int32_t fileCount);

extern "C" {
bool DragItemTextAvailable(ObjectInstance* item);
StringObject* dragItemTextGetter(ObjectInstance* item, uint32_t parameter);
bool DragItemFolderItemAvailable(ObjectInstance* item);
ObjectInstance* dragItemFolderItemGetter(ObjectInstance* item, uint32_t parameter);
bool DragItemNextItem(ObjectInstance* item);
int32_t dragItemDropLeft(ObjectInstance* item);
int32_t dragItemDropTop(ObjectInstance* item);
int32_t dragItemDropWidth(ObjectInstance* item);
int32_t dragItemDropHeight(ObjectInstance* item);
}
