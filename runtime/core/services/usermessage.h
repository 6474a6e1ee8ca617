// How the core tells the user something (the unhandled-exception report).
// A message must be modal to the windows the user sees, which the user
// interface owns; it installs its message box when it starts. Until then a
// message shows the same way without an owner window.
#pragma once

struct StringObject;

void SetUserMessageBox(void (*show)(StringObject* message));
void ShowUserMessage(StringObject* message);
