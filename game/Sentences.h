#pragma once

// Every sentence of the story that the game itself says, whole as the player reads it. A
// name in braces is filled in when the sentence is said, from the field of that character.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// clang-format off
// Called out by a minion at the start of a Persuade turn, after the minion's name.
inline constexpr std::string_view kKamomiruShout = "「うにょーん？」";
inline constexpr std::string_view kSikakuShout = "「無駄な抵抗は止めて勇者を解放しいや！」";
inline constexpr std::string_view kNikkusuShout = "「勇者を解放しろー！」";
inline constexpr std::string_view kMaruShout = "「別の世界でご活躍下さい<(_ _)>。」";

inline constexpr std::string_view kShoutSentence = "{minion}{shout}";
inline constexpr std::string_view kDemonKingSnaps = "{king}「やってられるかー！」{king}は切れて世界をぶち壊した！";
inline constexpr std::string_view kPersuasionSucceeds = "{minion}は説得に成功し、トリオは別世界に行く条件で勇者を解放した！";
inline constexpr std::string_view kPersuasionFails = "{king}「{minion}の説得失敗か！」";
inline constexpr std::string_view kCandyWorks = "{minion}は飴を使った！{third}が寝返って勇者を解放してしまった！";
inline constexpr std::string_view kDespairBreaks = "{minion}の『絶望破』！{captors}と{third}が絶望に打ち拉がれている最中に勇者を解放した！";
inline constexpr std::string_view kDespairAfterword = "ついでに言うならそのチートさに感動した勇者に口説かれたが一発喰らわせてどこぞに放置したのだった！";
// clang-format on

using Filling = std::pair<std::string_view, std::string_view>;

// The sentence with each {name} replaced by its filling. What a filling brings is never
// filled in again, so a player's text that holds braces is said as typed.
std::string Say(std::string_view sentence, std::initializer_list<Filling> fillings);

}  // namespace game
