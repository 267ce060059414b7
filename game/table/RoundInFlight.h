#pragma once
// The round in flight as every save keeps it with the record (GameDataManager::RoundKey) from
// the moment its number is drawn until it is booked: the room, the number and the bets. A
// launch that finds one (the game was cut off mid-round) books it as the table would have,
// so the result the wheel had decided is kept, win or loss. BookRoundCounters is the part of
// the booking that the table's settlement and that launch share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/RoundResult.h"
#include "game/rules/UserAction.h"

namespace game {

class Tombstone;
struct GameData;

struct RoundInFlight {
    int32_t Room = 0;
    int32_t Number = 0;
    std::vector<UserAction> Bets;

    // "room;number;key:chips,key:chips,..."
    std::string Encode() const;
    static std::optional<RoundInFlight> Decode(std::string_view text);
};

// The round's counters: the winners' bet-kind achievements, the result's achievements, the
// current room's histories and the favo box energy for the stake. Credits and experience are
// the caller's (the table pays them as its chips land).
void BookRoundCounters(Tombstone& ledger, GameData& record, const RoundResult& round);

// A launch's booking of a round the last one drew: counters, winnings and experience, into the
// record in memory (the next save stores them). False when the text does not read.
bool BookRoundAtLaunch(const std::string& journal);

}  // namespace game
