#include "platform/web/Page.h"

namespace platform {

web::Element& web::GameElement() {
    static Element game = Element::byId("game");
    return game;
}

}  // namespace platform
