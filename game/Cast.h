#pragma once

// Who is who on the screen: the one place that ties a minion page to its controls.

#include <array>
#include <string_view>

namespace game {

struct Minion {
    int page;
    std::string_view nameField;
    std::string_view powerField;
    std::string_view candyButton;     // empty where the page has none
    std::string_view persuadeButton;  // empty where the page has none
    std::string_view despairButton;   // empty where the page has none
    std::string_view shout;           // called out at the start of a Persuade turn
    std::string_view portraitWell;
    std::string_view pictureGetter;
    std::string_view profileArea;
};

inline constexpr std::array<Minion, 5> kMinions = {{
    {1, "TextField2", "garahadhp", "PushButton3", "PushButton4", "", "「うにょーん？」",
     "ImageWell3", "kamomiru", "TextArea1"},
    {2, "TextField5", "garahadhp1", "PushButton5", "PushButton8", "",
     "「無駄な抵抗は止めて勇者を解放しいや！」", "ImageWell4", "sikaku", "TextArea2"},
    {3, "TextField6", "garahadhp2", "PushButton6", "PushButton9", "", "「勇者を解放しろー！」",
     "ImageWell2", "nikkusu", "TextArea3"},
    {4, "TextField7", "garahadhp3", "PushButton7", "PushButton10", "",
     "「別の世界でご活躍下さい<(_ _)>。」", "ImageWell5", "maru", "TextArea4"},
    {5, "TextField9", "garahadhp31", "", "", "PushButton11", "", "ImageWell7", "nasyu",
     "TextArea6"},
}};

// pages count from 1
constexpr const Minion& MinionOnPage(int page) {
    return kMinions.at(page - 1);
}

// The Demon King.
inline constexpr std::string_view kDemonKingName = "TextField1";
inline constexpr std::string_view kAngerLevel = "isyutohp";
inline constexpr std::string_view kDemonKingWell = "ImageWell1";
inline constexpr std::string_view kDemonKingGetter = "mao";

// The captor trio.
inline constexpr std::string_view kCaptorsName = "TextField3";
inline constexpr std::string_view kThirdCaptorName = "TextField8";
inline constexpr std::string_view kPersuasionLevel = "bosshp";
inline constexpr std::string_view kTrioWell = "ImageWell6";
inline constexpr std::string_view kTrioGetter = "torio";

// A level of this much or more ends the game.
inline constexpr int kEndingLevel = 100;

}  // namespace game
