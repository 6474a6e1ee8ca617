// Plug-in libraries in a real runtime without an image: installed from a
// stored record as an image holds them, and application subclasses of their
// controls made here with handlers by event name.
#pragma once
#include "core/objects/objects.h"
#include <initializer_list>
#include <utility>

// Installs the library of that name from the build's plug-in folder.
void InstallStoredPlugin(const char* name);

using Handler = void (*)(ObjectInstance*);
template <typename F>
Handler AsHandler(F f) { return reinterpret_cast<Handler>(reinterpret_cast<void*>(f)); }

// A new class of that name below the superclass, with the handlers.
ClassRecord* SubclassWith(const char* name, ClassRecord* superclass,
                          std::initializer_list<std::pair<const char*, Handler>> handlers);
