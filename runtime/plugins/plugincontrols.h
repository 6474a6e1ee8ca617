// Plug-in controls at run time: the hooks every plug-in control class gets,
// and the control-related entry points that plug-ins call.
#pragma once
#include "ui/controls/controlbase.h"
#include <cstdint>

struct ClassRecord;
struct ObjectInstance;
struct PluginClass;

// The host's part of a plug-in control instance: RectControl's fields and
// one word of the host's. The plug-in's own data follows.
struct PluginControlFields {
    RectControlFields rect;
    char mnemonic;              // 92: the caption's Alt key, kept for the pane; 0 for none
    uint8_t reserved93[3];
};
constexpr uint32_t kPluginControlDataOffset = 96;
static_assert(sizeof(PluginControlFields) == kPluginControlDataOffset, "the host's part of an instance");

inline PluginControlFields* AsPluginControl(ObjectInstance* instance) {
    return reinterpret_cast<PluginControlFields*>(instance);
}

// Behaviour table slots.
enum BehaviourSlot {
    kSlotConstructor, kSlotDestructor, kSlotRedraw, kSlotMouseDown, kSlotMouseDrag, kSlotMouseUp,
    kSlotGotFocus, kSlotLostFocus, kSlotKeyDown, kSlotOpen, kSlotClose, kSlotIdle,
    kSlotStateChanged = 13,       // the pane's state changed (enabled, shown)
    kBehaviourSlots = 25
};

// Installs the constructor and destructor hooks and the named hook
// "CreatePane" (which creates nothing when the definition has flag 4).
void InstallControlHooks(PluginClass* control, bool withoutPane);

// The plug-in control class of an instance's chain; null if none.
PluginClass* PluginControlOf(const ObjectInstance* instance);

extern "C" {
void OPALInvalidateControl(ObjectInstance* instance);
void* GetEventInstance(ObjectInstance* instance, const void* event);
uint32_t GetEventInstancePPC(uint32_t, uint32_t);
}
