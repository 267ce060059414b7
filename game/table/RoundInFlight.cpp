/*
 * Writes a drawn round as one line of text, reads it back and books it at the next launch. The
 * startup hook passes the text to BookRoundAtLaunch, which decodes it, settles the bets again from
 * the drawn number, and then books counters, credits and experience. BookRoundCounters works on
 * whatever room PlayModeId names, so that has to be set before the call.
 */
#include "game/table/RoundInFlight.h"

#include <charconv>

#include "engine/core/Debugger.h"
#include "game/progress/Tombstone.h"
#include "game/rules/Saturate.h"
#include "game/rules/SettleRound.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"

namespace game {
namespace {

// The whole text must be the number: an empty text, "12a" or a value too large for T all fail.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Cuts `text` at the first `sep`: the part before it, and `text` keeps the rest.
std::string_view TakeUntil(std::string_view& text, char sep) {
    const size_t at = text.find(sep);
    const std::string_view head = text.substr(0, at);
    // With no separator left the rest becomes empty, which ends the loop in Decode.
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return head;
}

// Set up during static initialisation; the constant exists just to run the lambda.
const bool kInstalled = [] {
    StartupHooks::BookRoundInFlight = [](const std::string& journal) {
        if (!BookRoundAtLaunch(journal))
            engine::Debugger::Error("### The round in flight does not read: \"{0}\"", journal);
    };
    return true;
}();

}  // namespace

// Room 2, number 17 and two bets give "2;17;1_17:500,red:200"; without bets the text ends after
// the second semicolon.
std::string RoundInFlight::Encode() const {
    std::string text = std::to_string(Room) + ";" + std::to_string(Number) + ";";
    for (size_t i = 0; i < Bets.size(); ++i) {
        if (i > 0) text += ",";
        text += Bets[i].Action + ":" + std::to_string(Bets[i].Bet);
    }
    return text;
}

std::optional<RoundInFlight> RoundInFlight::Decode(std::string_view text) {
    RoundInFlight round;
    if (!ReadNumber(TakeUntil(text, ';'), round.Room)) return std::nullopt;
    if (!ReadNumber(TakeUntil(text, ';'), round.Number)) return std::nullopt;
    // One bad bet rejects the whole round, so a part of the stake is never booked alone. An empty
    // list is accepted.
    while (!text.empty()) {
        std::string_view bet = TakeUntil(text, ',');
        // The last colon is the divider, so a key may hold colons itself.
        const size_t colon = bet.rfind(':');
        UserAction action;
        if (colon == std::string_view::npos || colon == 0 ||
            !ReadNumber(bet.substr(colon + 1), action.Bet) || action.Bet < 0)
            return std::nullopt;
        action.Action = std::string(bet.substr(0, colon));
        round.Bets.push_back(std::move(action));
    }
    return round;
}

void BookRoundCounters(Tombstone& ledger, GameData& record, const RoundResult& round) {
    for (const BetOutcome& outcome : round.Outcomes)
        if (outcome.Won) ledger.SpinResultModifyAchieve(outcome.Bet.Action);
    if (round.WinSum <= 0) {
        ledger.AchieveAddFactor(AchievementStatus::TheBlackSheep, 1);
    } else {
        ledger.AchieveAddFactor(AchievementStatus::TooLucky, 1);
        ledger.AchieveModify(AchievementStatus::LuckyDuck, static_cast<float>(round.WinSum));
    }
    ledger.RefreshPlayModelHistory(round.WinningNumber);
    record.FavoBoxCount = AddToCount(record.FavoBoxCount, Tombstone::CalcEnergy(round.TotalStake));
}

bool BookRoundAtLaunch(const std::string& journal) {
    const auto round = RoundInFlight::Decode(journal);
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    // Checked before anything is booked, so a false return leaves the ledger and the record as
    // they were.
    if (!round || !GameDataManager::GameData || !config) return false;
    // The text holds no payouts: the winnings follow the configuration loaded at this launch.
    const RoundResult result = SettleRound(round->Bets, round->Number, config->BetRewardList);
    Tombstone& ledger = Tombstone::Instance();
    const int32_t room = ledger.PlayModeId;
    ledger.PlayModeId = round->Room;  // the histories are the round's room's
    BookRoundCounters(ledger, *GameDataManager::GameData, result);
    // Puts the player's own room back once the histories are written.
    ledger.PlayModeId = room;
    ledger.AddTempResource("Collect", result.TotalCredit, Tombstone::kChips);
    ledger.ClearAndSave("Collect", Tombstone::kChips);
    ledger.AddTempResource("Collect", Tombstone::CalcExp(SaturateInt32(result.TotalStake)),
                           Tombstone::kExp);
    ledger.ClearAndSave("Collect", Tombstone::kExp);
    engine::Debugger::Log("### Round {0} of the last launch booked: stake {1}, paid {2}",
                          round->Number, result.TotalStake, result.TotalCredit);
    return true;
}

}  // namespace game
