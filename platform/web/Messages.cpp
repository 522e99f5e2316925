// The message box on the page: the page's own <dialog>, opened modal, so that everything behind
// it is inert; the turn that opened it waits until the player closes it.

#include "platform/Identity.h"
#include "platform/Toolkit.h"
#include "platform/web/Controls.h"
#include "platform/web/Page.h"

namespace platform {

void ShowMessageBox(const std::string& text, MessageKind kind) {
    web::Element box = web::Element::byId("box");
    box.setAttribute("class", kind == MessageKind::Error ? "error" : "information");
    web::Element::byId("box-title").setText(ApplicationDisplayName());
    // Set as text, never as markup: names come from the player.
    web::Element::byId("box-text").setText(LinesForDisplay(text));
    web::WaitForBoxToClose(box);
}

}  // namespace platform
