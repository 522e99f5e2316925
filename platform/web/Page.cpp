#include "platform/web/Page.h"

#include "platform/Toolkit.h"

namespace platform {

web::Element& web::GameElement() {
    static Element game = Element::byId("game");
    return game;
}

void SayNow(const Window&, const std::string& text) {
    // Emptied first, so that the same words said twice are said twice.
    web::Element announcer = web::Element::byId("announcer");
    announcer.setText("");
    announcer.setText(text);
}

// Said at the end of each of the player's actions (Events.cpp), when the page has them.
void AnnouncementHeld() {}

}  // namespace platform
