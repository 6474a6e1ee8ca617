// The project items of the application image: pictures, cursors, the menu
// bar, the settings block, module instances and the other objects that
// compiled code reaches by project number.
#pragma once
#include <cstdint>
#include <windows.h>

struct ObjectInstance;
class ByteStream;

// Registers the built-in classes of the project objects; run once.
void RegisterProjectItemClasses();

// The menu bar of an item of kind 2 is the user interface's: it installs
// its reader here when it starts. Without one such an item is passed over.
using MenuBarReader = void (*)(ByteStream& description);
void SetMenuBarReader(MenuBarReader reader);

// Processes the items in order; items[k] is project number k + 1 (null
// entries are passed over). Replaces the project objects of an earlier image.
void ProcessProjectItems(const uint32_t* const* items, int32_t count);

// The project object of that number (lent); null for 0, numbers off the
// table and items that make no object.
ObjectInstance* ProjectObject(int32_t number);

// The cursor of a MouseCursor object (lent: it lives as long as the object);
// null for nil, other objects and a cursor whose resource held none.
HCURSOR MouseCursorHandle(const ObjectInstance* cursor);
