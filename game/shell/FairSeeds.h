#pragma once
// The checkable draw on the player record: the seed pair of the coming rounds
// (GameData::FairSeedPair) and the revealed ones (RevealedSeedPairList). The pocket of a
// round is the plain formula of game/rules/FairDraw.h over the codec's HMAC-SHA256; a server
// seed is 32 bytes of the system's secure random source. The current server seed is never
// logged, shown or handed out until its pair is revealed; only its commitment is.
//
// The table draws every round here (Draw) except the tutorial's fixed results and a test
// driver's forced numbers; the Fairness page shows the commitment, changes the client seed and
// reveals; p38-config fairness checks revealed pairs with Problem. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/FairDraw.h"
#include "game/rules/SeedPair.h"
#include "game/shell/GameData.h"

namespace game {

class FairSeeds {
  public:
    // Start-up (the record just loaded or made): a record without a pair gets one, and a
    // stored pair that does not hold (a damaged seed, commitment or result) is replaced by a
    // new one, with an error line; its rounds cannot be shown to be fair, so it is not kept.
    static void Fit(GameData& record);
    // The pair of the coming rounds, made first when the record has none.
    static const SeedPair& Current(GameData& record);

    // The pocket of the next round on a wheel of `pockets` pockets, drawn with the current
    // pair at its nonce, which then advances. A pair whose rounds were on another wheel is
    // revealed first; a pair that reaches kSeedPairRounds rounds is revealed after its last.
    static int32_t Draw(GameData& record, int32_t pockets);
    // A table of `pockets` pockets opens: a pair whose rounds were on another wheel is
    // revealed now, so the commitment shown there is the one its first round uses.
    static void ReadyFor(GameData& record, int32_t pockets);
    // Ends the current pair and starts a new one with the same client seed. The ended pair
    // is kept among the revealed ones when it drew any round (the oldest beyond
    // kKeptSeedPairs go); it is returned, so its server seed can be shown.
    static SeedPair Reveal(GameData& record);
    // The player's client seed: `typed` cleaned (CleanClientSeed). A new seed reveals the
    // current pair (returned) and starts one with it; the same seed changes nothing, and text
    // that is no seed (nothing left once cleaned) changes nothing: both give nullopt.
    static std::optional<SeedPair> SetClientSeed(GameData& record, std::string_view typed);

    // What does not hold in a revealed pair (SeedPairProblem with the codec's digests).
    static std::optional<std::string> Problem(const SeedPair& pair);
    // A new pair: a fresh server seed and its commitment; a new client seed when `clientSeed`
    // is empty.
    static SeedPair NewPair(std::string clientSeed = {});

    static Digest Hmac(std::string_view key, std::string_view message);
    static Digest Sha256(std::string_view text);
};

}  // namespace game
