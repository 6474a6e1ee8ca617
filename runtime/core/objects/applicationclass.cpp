// The Application class. Its fields after the header are the MouseCursor
// object and the ResourceFork; the application's subclass in the image
// follows them with its own.
#include "applicationclass.h"
#include "objects.h"
#include "core/exceptions/compiledcalls.h"

namespace {

const char* const kEventNames[] = {
    "Open", "Close", "EnableMenuItems", "NewDocument", "OpenDocument", "HandleAppleEvent",
    "Activate", "Deactivate"};
constexpr int kEventCount = sizeof kEventNames / sizeof kEventNames[0];
constexpr uint32_t kApplicationInstanceSize = kBaseInstanceSize + 8;

// The fields of the Application class.
struct ApplicationFields {
    ObjectInstance header;
    ObjectInstance* mouseCursor;   // the application-wide cursor; one reference held
    ObjectInstance* resourceFork;  // always nil: files have no resource forks here
};
static_assert(sizeof(ApplicationFields) == kApplicationInstanceSize, "Application fields");

ApplicationFields* Fields(ObjectInstance* application) {
    return reinterpret_cast<ApplicationFields*>(application);
}

void DestroyApplication(ObjectInstance* application, ClassRecord*) {
    UnlockObject(Fields(application)->mouseCursor);
    Fields(application)->mouseCursor = nullptr;
}

ClassRecord* applicationClass;
const EventDeclaration* events[kEventCount];
ObjectInstance* applicationObject;

uint32_t HandlerOf(ObjectInstance* application, ApplicationEvent event) {
    return FindEventHandler(application, events[static_cast<int>(event)]);
}

} // namespace

void RegisterApplicationClass() {
    if (applicationClass) return;
    applicationClass =
        RegisterBuiltinClass("Application", nullptr, kApplicationInstanceSize, nullptr, &DestroyApplication);
    for (int i = 0; i < kEventCount; i++) events[i] = DeclareEvent(applicationClass, kEventNames[i]);
}

ClassRecord* ApplicationClass() { return applicationClass; }

ObjectInstance* ApplicationObject() { return applicationObject; }

void SetApplicationObject(ObjectInstance* application) {
    ObjectInstance* previous = applicationObject;
    applicationObject = application;
    UnlockObject(previous);
}

uint32_t ApplicationHandler(ApplicationEvent event) { return HandlerOf(applicationObject, event); }

ObjectInstance* ApplicationMouseCursor() {
    return applicationObject ? Fields(applicationObject)->mouseCursor : nullptr;
}

void StoreApplicationMouseCursor(ObjectInstance* application, ObjectInstance* cursor) {
    if (!application) return;
    LockObject(cursor);
    UnlockObject(Fields(application)->mouseCursor);
    Fields(application)->mouseCursor = cursor;
}

extern "C" ObjectInstance* appResourceForkGetter(ObjectInstance*, uint32_t) { return nullptr; }

extern "C" void ApplicationNewDocument(ObjectInstance* application) {
    if (uint32_t code = HandlerOf(application, ApplicationEvent::NewDocument))
        CallCompiled(code, application);
}

extern "C" void ApplicationOpenDocument(ObjectInstance* application, ObjectInstance* item) {
    if (uint32_t code = HandlerOf(application, ApplicationEvent::OpenDocument))
        CallCompiled(code, application, item);
}
