#pragma once

// What a screen reader needs of the game beyond Qt's own accessibility.

class QString;
class QWidget;

namespace platform {

// Our text fields and areas speak their whole value and refuse edits from assistive technology
// while a message box is open; menu items say their shortcuts. Once, after the application object
// exists.
void InstallAccessibility();

// Has a screen reader say the text about a control without moving the focus, once no message
// box is open. Texts asked for in the meantime are said together, in order, the latest for
// each control.
void Announce(QWidget& within, const QString& text);

}  // namespace platform
