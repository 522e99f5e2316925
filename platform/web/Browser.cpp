// The page in the browser: its elements through embind, the waits of a message box through
// asyncify, and the functions the page's script calls to enter the game (page.js).

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "platform/web/Dom.h"
#include "platform/web/Events.h"
#include "platform/web/Page.h"

namespace platform::web {

using emscripten::val;

struct Element::Node {
    val element;
};

namespace {

// Texts cross as std::string: embind reads a std::string as UTF-8, a const char* as Latin-1.
val document() {
    return val::global("document");
}

}  // namespace

Element::Element(std::string_view tag)
    : m_node(
          std::make_shared<Node>(Node{document().call<val>("createElement", std::string(tag))})) {}

Element Element::byId(std::string_view id) {
    val found = document().call<val>("getElementById", std::string(id));
    if (found.isNull()) {
        Element made("div");
        made.setAttribute("id", id);
        return made;
    }
    return Element(std::make_shared<Node>(Node{found}));
}

void Element::setAttribute(std::string_view name, std::string_view value) {
    m_node->element.call<void>("setAttribute", std::string(name), std::string(value));
}

void Element::removeAttribute(std::string_view name) {
    m_node->element.call<void>("removeAttribute", std::string(name));
}

std::string Element::attribute(std::string_view name) const {
    val value = m_node->element.call<val>("getAttribute", std::string(name));
    return value.isNull() ? std::string() : value.as<std::string>();
}

bool Element::hasAttribute(std::string_view name) const {
    return m_node->element.call<bool>("hasAttribute", std::string(name));
}

void Element::setHidden(bool hidden) {
    m_node->element.set("hidden", hidden);
}

void Element::setText(std::string_view text) {
    m_node->element.set("textContent", std::string(text));
}

std::string Element::text() const {
    return m_node->element["textContent"].as<std::string>();
}

void Element::setValue(std::string_view value) {
    m_node->element.set("value", std::string(value));
}

std::string Element::value() const {
    return m_node->element["value"].as<std::string>();
}

void Element::setStyle(std::string_view property, std::string_view value) {
    m_node->element["style"].call<void>("setProperty", std::string(property), std::string(value));
}

std::string Element::style(std::string_view property) const {
    return m_node->element["style"].call<std::string>("getPropertyValue", std::string(property));
}

void Element::append(const Element& child) {
    m_node->element.call<void>("append", child.m_node->element);
}

void Element::replaceChildren(const Element& child) {
    m_node->element.call<void>("replaceChildren", child.m_node->element);
}

std::string Element::html() const {
    return m_node->element["outerHTML"].as<std::string>();
}

// Resolves once the box is closed, by its button, Enter or Escape.
// clang-format off
EM_ASYNC_JS(void, showBoxAndWait, (), {
    const box = document.getElementById('box');
    await new Promise(function(resolve) {
        box.addEventListener('close', resolve, {once: true});
        box.showModal();
    });
});
// clang-format on

void WaitForBoxToClose(Element&) {
    showBoxAndWait();
}

void KeepRunning() {
    emscripten_exit_with_live_runtime();
}

// clang-format off
EM_JS(void, endPage, (int code), { Module['gameEnded'](code); });
// clang-format on

void EndPage(int code) {
    endPage(code);
}

}  // namespace platform::web

// The page's script enters the game only through these and velmoran_input below. A press may open
// message boxes, so the page calls it as an asynchronous call that the boxes can suspend.
extern "C" {

EMSCRIPTEN_KEEPALIVE void velmoran_press(const char* id) {
    platform::web::Press(id);
}

EMSCRIPTEN_KEEPALIVE int velmoran_key_down(const char* id, const char* key) {
    return platform::web::KeyDown(id, key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void velmoran_turn_page(const char* panel, int index) {
    platform::web::TurnPage(panel, index);
}

EMSCRIPTEN_KEEPALIVE void velmoran_quit() {
    platform::web::ChooseQuit();
}
}

// A field's text is as long as the player pastes it, so it crosses as a std::string, which
// embind copies to the heap: a ccall copies its strings to the module's stack, which is small
// (64 KiB in newer toolchains) and overflowed unchecked by a long paste.
EMSCRIPTEN_BINDINGS(velmoran_page) {
    emscripten::function(
        "velmoran_input",
        +[](const std::string& id, const std::string& shown) { platform::web::Input(id, shown); });
}
