#pragma once

// What a screen reader needs of the game beyond Qt's own accessibility.

class QString;
class QWidget;

namespace platform {

// Our text fields and areas speak their whole value and refuse edits from assistive technology
// while a message box is open; menu items say their shortcuts. Once, after the application object
// exists.
void InstallAccessibility();

}  // namespace platform
