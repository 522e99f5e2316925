// What screen readers are told on the page: the live region of index.html.

#include "platform/Toolkit.h"
#include "platform/web/Dom.h"

namespace platform {

void SayNow(const Window&, const std::string& text) {
    // Emptied first, so that the same words said twice are said twice.
    web::Element announcer = web::Element::byId("announcer");
    announcer.setText("");
    announcer.setText(text);
}

// The shared way in says what is held at the end of each of the player's inputs, when the page
// has them.
void AnnouncementHeld() {}

}  // namespace platform
