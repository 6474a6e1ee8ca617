// The searches of the plug-in registries by name. The core reaches them
// through the searches of core/objects/classsearch.h, which the registries
// hand it when the first plug-in class, control or global method is added.
// Owners are opaque to the image linker.
#pragma once
#include "core/objects/classsearch.h"
#include <cstdint>

// A plug-in method by its declaration text: the owner's methods, or the
// global methods when owner is null. The routine, or its assigning routine.
const void* FindPluginMethodRoutine(const void* owner, const char* declaration, uint32_t length,
                                    bool assigning);

// A plug-in property of the owner by name: its getter or its setter.
const void* FindPluginPropertyAccessor(const void* owner, const char* name, uint32_t length,
                                       bool setter);

// The global methods, newest first: a 12-byte definition (routine,
// assigning routine, declaration text) each.
struct GlobalMethod {
    GlobalMethod* next;
    const uint32_t* definition;
};
const GlobalMethod* FirstGlobalMethod();
void AddGlobalMethod(const uint32_t* definition);
