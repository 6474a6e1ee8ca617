// The searches by name over the class dictionary and whatever a plug-in host
// has registered beside it.
#include "classsearch.h"
#include "objects.h"

namespace {

const ExtensionSearches* extensions;

} // namespace

void SetExtensionSearches(const ExtensionSearches* searches) { extensions = searches; }

const void* FindClassByName(const char* name, uint32_t length) {
    if (ClassRecord* builtin = FindBuiltinClass(name, length)) return builtin;
    return extensions ? extensions->classByName(name, length) : nullptr;
}

const void* FindClassForLinking(const char* name, uint32_t length) {
    if (ClassRecord* builtin = FindBuiltinClass(name, length)) return builtin;
    return extensions ? extensions->classForLinking(name, length) : nullptr;
}

const void* FindExtensionMethod(const void* owner, const char* declaration, uint32_t length,
                                bool assigning) {
    return extensions ? extensions->methodRoutine(owner, declaration, length, assigning) : nullptr;
}

const void* FindExtensionProperty(const void* owner, const char* name, uint32_t length,
                                  bool setter) {
    return extensions ? extensions->propertyAccessor(owner, name, length, setter) : nullptr;
}
