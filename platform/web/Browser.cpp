// The page in the browser: its elements through embind, the waits of a message box through
// asyncify, and the functions the page's script calls to enter the game (page.js).

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <string>

#include "platform/web/Events.h"
#include "platform/web/Live.h"
#include "platform/web/Page.h"

namespace platform::web {

using emscripten::val;

namespace {

// Texts cross as std::string: embind reads a std::string as UTF-8, a const char* as Latin-1.
class BrowserElement final : public LiveElement {
public:
    explicit BrowserElement(val element) : m_element(std::move(element)) {}

    void setAttribute(std::string_view name, std::string_view value) override {
        m_element.call<void>("setAttribute", std::string(name), std::string(value));
    }
    void removeAttribute(std::string_view name) override {
        m_element.call<void>("removeAttribute", std::string(name));
    }
    std::optional<std::string> attribute(std::string_view name) const override {
        val value = m_element.call<val>("getAttribute", std::string(name));
        return value.isNull() ? std::nullopt : std::optional(value.as<std::string>());
    }
    void setText(std::string_view text) override {
        m_element.set("textContent", std::string(text));
    }
    std::string text() const override { return m_element["textContent"].as<std::string>(); }
    void setValue(std::string_view value) override { m_element.set("value", std::string(value)); }
    std::string value() const override { return m_element["value"].as<std::string>(); }
    void setStyle(std::string_view property, std::string_view value) override {
        m_element["style"].call<void>("setProperty", std::string(property), std::string(value));
    }
    std::string style(std::string_view property) const override {
        return m_element["style"].call<std::string>("getPropertyValue", std::string(property));
    }
    void append(LiveElement& child) override {
        m_element.call<void>("append", static_cast<BrowserElement&>(child).m_element);
    }
    void remove() override { m_element.call<void>("remove"); }
    void empty() override { m_element.call<void>("replaceChildren"); }
    void appendHtml(std::string_view html) override {
        m_element.call<void>("insertAdjacentHTML", std::string("beforeend"), std::string(html));
    }
    int childCount() const override { return m_element["childElementCount"].as<int>(); }
    std::unique_ptr<LiveElement> child(int index) const override {
        return std::make_unique<BrowserElement>(m_element["children"][index]);
    }

private:
    val m_element;
};

}  // namespace

std::optional<Element> PageElement(std::string_view id) {
    val found = val::global("document").call<val>("getElementById", std::string(id));
    if (found.isNull()) {
        return std::nullopt;
    }
    return Element::fromPage(std::make_unique<BrowserElement>(found));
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

namespace {

// Short enough that a phone's CPU, several times slower, gets through each stretch well inside
// the 50 ms after which a task holds the page too long; long enough that the turns cost little.
constexpr double kStretchMs = 4;

bool startingUp = false;
double stretchBegan = 0;

// The page's turn comes as a message to itself, which waits for no timer: a timer's wait grows
// to 4 ms once timers have followed each other a few times. Start-up goes on from the message and
// ends as from main, by leaving with the module running.
// clang-format off
EM_JS(void, givePageTurn, (), {
    Asyncify.handleSleep(function(wakeUp) {
        const channel = new MessageChannel();
        channel.port1.onmessage = function() {
            try {
                wakeUp();
            } catch (error) {
                if (error !== 'unwind') throw error;
            }
        };
        channel.port2.postMessage(null);
    });
});
// clang-format on

void giveTurn() {
    givePageTurn();
    stretchBegan = emscripten_get_now();
}

}  // namespace

void BeginStartUp() {
    startingUp = true;
    giveTurn();
}

void GiveThePageATurn() {
    if (startingUp && emscripten_get_now() - stretchBegan >= kStretchMs) {
        giveTurn();
    }
}

// clang-format off
EM_JS(void, tellPageReady, (), { Module['gameReady'](Module); });
// clang-format on

void KeepRunning() {
    startingUp = false;
    tellPageReady();
    emscripten_exit_with_live_runtime();
}

void EndFailedStartUp() {
    if (startingUp) {
        startingUp = false;
        EndPage(EXIT_FAILURE);
    }
}

// clang-format off
EM_JS(void, endPage, (int code), { Module['gameEnded'](code); });
// clang-format on

void EndPage(int code) {
    endPage(code);
}

}  // namespace platform::web

// The page's script enters the game only through these. A press may open message boxes, so the
// page calls it as an asynchronous call that the boxes can suspend (embind's calls cannot be).
extern "C" EMSCRIPTEN_KEEPALIVE void velmoran_press(const char* id) {
    platform::web::Press(id);
}

namespace {

// What the page knows of the field the Edit menu acts on. Undo and the clipboard it cannot know.
platform::EditTarget editTarget(bool exists, int selected, int length) {
    return {.exists = exists, .hasSelection = selected > 0, .hasText = length > 0};
}

void input(const std::string& id, const std::string& shown) {
    platform::web::Input(id, shown);
}

bool keyDown(const std::string& id, const std::string& key) {
    return platform::web::KeyDown(id, key);
}

void selectPage(const std::string& panel, int index) {
    platform::web::SelectPage(panel, index);
}

void turnPage(const std::string& panel, int step, bool said) {
    platform::web::TurnPage(panel, step,
                            said ? platform::PageTurn::Said : platform::PageTurn::Quiet);
}

void menuOpening(const std::string& menu, bool exists, int selected, int length) {
    platform::web::MenuOpening(menu, editTarget(exists, selected, length));
}

std::string menuChosen(const std::string& item, bool exists, int selected, int length) {
    return platform::web::ChooseMenuItem(item, editTarget(exists, selected, length));
}

}  // namespace

// Texts cross as std::string, which embind copies to the heap: a field's text is as long as the
// player pastes it, and a ccall would copy it to the module's small stack (64 KiB in newer
// toolchains), overflowing it unchecked.
EMSCRIPTEN_BINDINGS(velmoran_page) {
    emscripten::function("velmoran_input", &input);
    emscripten::function("velmoran_key_down", &keyDown);
    emscripten::function("velmoran_select_page", &selectPage);
    emscripten::function("velmoran_turn_page", &turnPage);
    emscripten::function("velmoran_menu_opening", &menuOpening);
    emscripten::function("velmoran_menu_chosen", &menuChosen);
}
