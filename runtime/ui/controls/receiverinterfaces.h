// The interfaces that the receivers of a control's notifications implement:
// "actionNotificationReceiver" (PerformAction), which push buttons, check
// boxes and plug-in controls call when they act, and
// "dataNotificationReceiver" (DataChanged), which check boxes call when
// their value changes. Application classes and plug-in declarations name
// them as built-in classes.
#pragma once

// Registers both; run once, before plug-ins declare methods that take them.
void RegisterReceiverInterfaces();
