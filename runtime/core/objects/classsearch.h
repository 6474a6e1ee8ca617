// Finding classes by name, and the members of classes that no class
// descriptor describes. The core knows its built-in classes; the classes,
// controls, methods and properties that plug-ins register live in the
// plug-in host, above the core. The host hands the core its searches when it
// registers the first of them, so that until a plug-in registers anything
// (and in a runtime without plug-ins) these searches find built-in classes
// only.
#pragma once
#include <cstdint>

struct ExtensionSearches {
    // A registered class by name, in the two orders of the host (see
    // FindClassByName and FindClassForLinking).
    const void* (*classByName)(const char* name, uint32_t length);
    const void* (*classForLinking)(const char* name, uint32_t length);
    // A method by its declaration text: the owner's, or a global method when
    // owner is null. Its routine, or its assigning routine.
    const void* (*methodRoutine)(const void* owner, const char* declaration, uint32_t length,
                                 bool assigning);
    // A property of the owner by name: its getter or its setter.
    const void* (*propertyAccessor)(const void* owner, const char* name, uint32_t length,
                                    bool setter);
};

void SetExtensionSearches(const ExtensionSearches* searches);

// A class by name for the image's class references and everything but
// linking: the class dictionary, then the plug-in controls, then the plug-in
// classes (case-insensitive, the case table).
const void* FindClassByName(const char* name, uint32_t length);

// A class by name for the image's deferred names: the class dictionary, then
// the plug-in classes, then the plug-in controls.
const void* FindClassForLinking(const char* name, uint32_t length);

const void* FindExtensionMethod(const void* owner, const char* declaration, uint32_t length,
                                bool assigning);
const void* FindExtensionProperty(const void* owner, const char* name, uint32_t length,
                                  bool setter);
