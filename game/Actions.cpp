/*
 * Plays a minion's moves on the window's text fields. The fields are the only state: levels are
 * read from them, changed and written back, and names are read from them for the sentences.
 * PersuadeTurn can be repeated until a level reaches kEndingLevel, while CandyAction and
 * DespairBreak end the game at once. Each ending goes through endGame, which shows its message
 * before it asks for the quit.
 */
#include "game/Actions.h"

#include <string>

#include "game/Cast.h"
#include "game/FieldNumbers.h"
#include "game/Sentences.h"
#include "platform/Fields.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/RunTime.h"

namespace game {

namespace {

using platform::FindTextField;

std::string textOf(const platform::Window& window, std::string_view field) {
    return platform::GetFieldText(FindTextField(window, field));
}

std::int32_t numberOf(const platform::Window& window, std::string_view field) {
    return ReadFieldNumber(FindTextField(window, field));
}

void endGame(const std::string& message) {
    platform::ShowMessage(message);
    platform::RequestQuit(0);
}

}  // namespace

void PersuadeTurn(platform::Window& window, const Minion& minion) {
    platform::ShowMessage(Say(
        kShoutSentence, {{"minion", textOf(window, minion.nameField)}, {"shout", minion.shout}}));

    // All three numbers are read before the first write, so a missing field among them stops the
    // turn with both levels unchanged.
    const std::int32_t anger = numberOf(window, kAngerLevel);
    const std::int32_t persuasion = numberOf(window, kPersuasionLevel);
    const std::int32_t power = numberOf(window, minion.powerField);
    WriteFieldNumber(FindTextField(window, kPersuasionLevel), SaturatingAdd(persuasion, power));
    // A fraction of 0.5 adds 50 to the anger.
    const std::int32_t randomAmount = platform::DoubleToInteger(platform::RandomFraction() * 100.0);
    WriteFieldNumber(FindTextField(window, kAngerLevel), SaturatingAdd(anger, randomAmount));

    const std::int32_t angerAfter = numberOf(window, kAngerLevel);
    const std::int32_t persuasionAfter = numberOf(window, kPersuasionLevel);
    // Anger is tested first: when both levels reach 100 in the same turn, the Demon King's ending
    // wins. The return keeps the later messages from following it.
    if (angerAfter >= kEndingLevel) {
        endGame(Say(kDemonKingSnaps, {{"king", textOf(window, kDemonKingName)}}));
        return;
    }
    if (persuasionAfter >= kEndingLevel) {
        endGame(Say(kPersuasionSucceeds, {{"minion", textOf(window, minion.nameField)}}));
        return;
    }
    const std::string king = textOf(window, kDemonKingName);
    platform::ShowMessage(
        Say(kPersuasionFails, {{"king", king}, {"minion", textOf(window, minion.nameField)}}));
}

void CandyAction(platform::Window& window, const Minion& minion) {
    const std::string name = textOf(window, minion.nameField);
    endGame(Say(kCandyWorks, {{"minion", name}, {"third", textOf(window, kThirdCaptorName)}}));
}

void DespairBreak(platform::Window& window, const Minion& minion) {
    const std::string name = textOf(window, minion.nameField);
    const std::string captors = textOf(window, kCaptorsName);
    platform::ShowMessage(
        Say(kDespairBreaks,
            {{"minion", name}, {"captors", captors}, {"third", textOf(window, kThirdCaptorName)}}));
    endGame(std::string(kDespairAfterword));
}

}  // namespace game
