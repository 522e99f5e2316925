#pragma once

// Who is who on the screen: each minion's fields, buttons and shout, by the names of the
// window's controls. The actions read these; the window (ui/mein.cpp) connects each button to
// its handler by the same names.

#include <array>
#include <optional>
#include <string_view>

#include "game/Sentences.h"

namespace game {

struct Minion {
    std::string_view nameField;
    std::string_view powerField;
    std::optional<std::string_view> candyButton = {};
    std::optional<std::string_view> persuadeButton = {};
    std::optional<std::string_view> despairButton = {};
    std::string_view shout = {};  // called out at the start of a Persuade turn
};

inline constexpr Minion kKamomiru = {.nameField = "TextField2",
                                     .powerField = "garahadhp",
                                     .candyButton = "PushButton3",
                                     .persuadeButton = "PushButton4",
                                     .shout = kKamomiruShout};
inline constexpr Minion kSikaku = {.nameField = "TextField5",
                                   .powerField = "garahadhp1",
                                   .candyButton = "PushButton5",
                                   .persuadeButton = "PushButton8",
                                   .shout = kSikakuShout};
inline constexpr Minion kNikkusu = {.nameField = "TextField6",
                                    .powerField = "garahadhp2",
                                    .candyButton = "PushButton6",
                                    .persuadeButton = "PushButton9",
                                    .shout = kNikkusuShout};
inline constexpr Minion kMaru = {.nameField = "TextField7",
                                 .powerField = "garahadhp3",
                                 .candyButton = "PushButton7",
                                 .persuadeButton = "PushButton10",
                                 .shout = kMaruShout};
inline constexpr Minion kNasyu = {
    .nameField = "TextField9", .powerField = "garahadhp31", .despairButton = "PushButton11"};

// In the order of their pages.
inline constexpr std::array<Minion, 5> kMinions = {kKamomiru, kSikaku, kNikkusu, kMaru, kNasyu};

// The Demon King.
inline constexpr std::string_view kDemonKingName = "TextField1";
inline constexpr std::string_view kAngerLevel = "isyutohp";

// The captor trio.
inline constexpr std::string_view kCaptorsName = "TextField3";
inline constexpr std::string_view kThirdCaptorName = "TextField8";
inline constexpr std::string_view kPersuasionLevel = "bosshp";

// A level of this much or more ends the game.
inline constexpr int kEndingLevel = 100;

}  // namespace game
