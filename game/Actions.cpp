#include "game/Actions.h"

#include <string>

#include "game/Cast.h"
#include "game/FieldNumbers.h"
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
    platform::ShowMessage(textOf(window, minion.nameField) + std::string(minion.shout));

    const std::int32_t anger = numberOf(window, kAngerLevel);
    const std::int32_t persuasion = numberOf(window, kPersuasionLevel);
    const std::int32_t power = numberOf(window, minion.powerField);
    WriteFieldNumber(FindTextField(window, kPersuasionLevel), SaturatingAdd(persuasion, power));
    const std::int32_t randomAmount = platform::DoubleToInteger(platform::RandomFraction() * 100.0);
    WriteFieldNumber(FindTextField(window, kAngerLevel), SaturatingAdd(anger, randomAmount));

    const std::int32_t angerAfter = numberOf(window, kAngerLevel);
    const std::int32_t persuasionAfter = numberOf(window, kPersuasionLevel);
    if (angerAfter >= kEndingLevel) {
        const std::string king = textOf(window, kDemonKingName);
        endGame(king + "「やってられるかー！」" + king + "は切れて世界をぶち壊した！");
        return;
    }
    if (persuasionAfter >= kEndingLevel) {
        endGame(textOf(window, minion.nameField) +
                "は説得に成功し、トリオは別世界に行く条件で勇者を解放した！");
        return;
    }
    const std::string king = textOf(window, kDemonKingName);
    platform::ShowMessage(king + "「" + textOf(window, minion.nameField) + "の説得失敗か！」");
}

void CandyAction(platform::Window& window, const Minion& minion) {
    std::string message = textOf(window, minion.nameField) + "は飴を使った！";
    message += textOf(window, kThirdCaptorName) + "が寝返って勇者を解放してしまった！";
    endGame(message);
}

void DespairBreak(platform::Window& window, const Minion& minion) {
    std::string message = textOf(window, minion.nameField) + "の『絶望破』！";
    message += textOf(window, kCaptorsName) + "と";
    message += textOf(window, kThirdCaptorName) + "が絶望に打ち拉がれている最中に勇者を解放した！";
    platform::ShowMessage(message);
    endGame(
        "ついでに言うならそのチートさに感動した勇者に口説かれたが一発喰らわせてどこぞに放置したの"
        "だった！");
}

}  // namespace game
