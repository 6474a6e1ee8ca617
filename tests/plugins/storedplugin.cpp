// Stored plug-ins and subclasses for the window tests.
#include "storedplugin.h"
#include "testfiles.h"
#include "core/strings/string.h"
#include "core/services/utility.h"
#include "plugins/install.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

void InstallStoredPlugin(const char* name) {
    static std::string record;   // the runtime keeps pointing into it
    std::string library = ReadWholeFile(ProgramFolder() + "\\..\\..\\plugins\\" + name);
    ASSERT_GT(library.size(), 0u) << name;
    uint32_t count = uint32_t(4 + 1 + strlen(name) + library.size());
    record.assign(12, '\0');
    memcpy(&record[4], &count, 4);
    record += char(strlen(name));
    record += name + library;
    Win32InstallPlugins(record.data());
}

ClassRecord* SubclassWith(const char* name, ClassRecord* superclass,
                          std::initializer_list<std::pair<const char*, Handler>> handlers) {
    StringRef text(NewStringFromText(name));
    ClassRecord* cls = NewClassRecord(text.get(), superclass, 0);
    for (const auto& handler : handlers) {
        EventHandler* entry = static_cast<EventHandler*>(NewRuntimeRecord(sizeof(EventHandler)));
        *entry = EventHandler{cls->eventHandlers, NewStringFromText(handler.first),
                              reinterpret_cast<uint32_t>(handler.second), 0};
        cls->eventHandlers = entry;
    }
    return cls;
}
