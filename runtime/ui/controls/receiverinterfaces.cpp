// The receiver interfaces: built-in classes that only declare methods.
#include "receiverinterfaces.h"
#include "classbuilding.h"

namespace {

void RegisterInterface(const char* name, const char* method) {
    ClassRecord* iface = RegisterBuiltinClass(name, nullptr, 0);
    iface->isInterface = true;
    AddClassMethods(iface, {{method, nullptr}});
}

} // namespace

void RegisterReceiverInterfaces() {
    if (FindBuiltinClass("actionNotificationReceiver")) return;
    RegisterInterface("actionNotificationReceiver", "PerformAction");
    RegisterInterface("dataNotificationReceiver", "DataChanged");
}
