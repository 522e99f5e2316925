#include "platform/web/Page.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/Messages.h"

namespace platform::web {

namespace {

std::map<std::string, Control*, std::less<>>& controls() {
    static std::map<std::string, Control*, std::less<>> byId;
    return byId;
}

std::vector<std::pair<std::string, std::string>>& heldAnnouncements() {
    static std::vector<std::pair<std::string, std::string>> held;
    return held;
}

void say(std::string_view text) {
    // Emptied first, so that the same words said twice are said twice.
    Element announcer = Element::byId("announcer");
    announcer.setText("");
    announcer.setText(text);
}

bool& shown() {
    static bool windowShown = false;
    return windowShown;
}

}  // namespace

Element& GameElement() {
    static Element game = Element::byId("game");
    return game;
}

Control* ControlWithId(std::string_view id) {
    const auto found = controls().find(id);
    return found == controls().end() ? nullptr : found->second;
}

void RememberControl(std::string_view id, Control& control) {
    controls()[std::string(id)] = &control;
}

void ForgetControl(std::string_view id) {
    if (const auto found = controls().find(id); found != controls().end()) {
        controls().erase(found);
    }
}

void WindowShown() {
    shown() = true;
}

void Announce(std::string_view about, std::string_view text) {
    if (!shown()) {
        return;
    }
    auto& held = heldAnnouncements();
    held.erase(
        std::remove_if(held.begin(), held.end(),
                       [&](const auto& announcement) { return announcement.first == about; }),
        held.end());
    held.emplace_back(about, text);
}

void SayHeldAnnouncements() {
    if (IsMessageBoxOpen() || heldAnnouncements().empty()) {
        return;
    }
    std::string all;
    for (const auto& [about, text] : heldAnnouncements()) {
        all += (all.empty() ? "" : "\n") + text;
    }
    heldAnnouncements().clear();
    say(all);
}

}  // namespace platform::web
