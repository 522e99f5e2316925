#include "platform/Announcements.h"

#include <algorithm>
#include <utility>

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"

namespace platform {

namespace {

std::vector<std::pair<const Control*, std::string>>& held() {
    static std::vector<std::pair<const Control*, std::string>> announcements;
    return announcements;
}

}  // namespace

void Announce(const Control& about, std::string text) {
    const Window* window = about.owner();
    if (window == nullptr || !window->shown()) {
        return;
    }
    auto& all = held();
    all.erase(
        std::remove_if(all.begin(), all.end(),
                       [&](const auto& announcement) { return announcement.first == &about; }),
        all.end());
    all.emplace_back(&about, std::move(text));
    AnnouncementHeld();
}

bool SayHeldAnnouncements() {
    auto& all = held();
    if (all.empty() || IsMessageBoxOpen()) {
        return false;
    }
    // Japanese runs its clauses together with 「、」; a screen reader pauses there, where a line
    // break inside one announcement is read as nothing at all by some.
    std::string sentence;
    for (const auto& [about, text] : all) {
        sentence += (sentence.empty() ? "" : "、") + text;
    }
    const Window& window = *all.back().first->owner();
    all.clear();
    SayNow(window, sentence);
    return true;
}

bool AnnouncementsHeld() {
    return !held().empty();
}

void ForgetAnnouncements(const Window& window) {
    auto& all = held();
    all.erase(std::remove_if(
                  all.begin(), all.end(),
                  [&](const auto& announcement) { return announcement.first->owner() == &window; }),
              all.end());
}

}  // namespace platform
