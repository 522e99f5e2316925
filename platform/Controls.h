#pragma once

// The control kinds a window is built from. Each toolkit defines them in its own folder, over
// its own widgets or elements; the game knows them by name only and works on them through the
// functions declared here and beside (Fields.h, Events.h).

#include "platform/Picture.h"

namespace platform {

class Window;

// What every control is, whichever toolkit draws it: the window's registry holds these.
class Control {
public:
    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The window whose registry holds it.
    Window* owner() const { return m_window; }

private:
    friend class Window;
    Window* m_window = nullptr;
};

class TextField;
class Label;
class TextArea;
class PushButton;
class ImageWell;
class Separator;
class TabPanel;

// What the game sets on a control once the window is built is in Toolkit.h.

}  // namespace platform
