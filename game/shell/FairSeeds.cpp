/*
 * Keeps the record's current seed pair, draws pockets from it and retires it by revealing its
 * server seed. The pair is made on first need, and its commitment is fixed before any round is
 * drawn. Reveal and SetClientSeed both retire a pair through one helper, which starts the next at
 * once, so the record is never left without one afterwards.
 */
#include "game/shell/FairSeeds.h"

#include <algorithm>

#include "engine/codec/HmacSha256.h"
#include "engine/codec/RandomBytes.h"
#include "engine/codec/Sha.h"
#include "engine/core/Debugger.h"

namespace game {
namespace {

Digest ToDigest(const engine::Bytes& bytes) {
    // A shorter input leaves the tail zero and a longer one is cut, so the copy stays within both
    // buffers.
    Digest d{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), d.size()), d.begin());
    return d;
}

// A stored current pair holds when its seed and commitment do, its client seed is one the
// player could have set and its rounds are the seeds' own.
std::optional<std::string> CurrentProblem(const SeedPair& pair) {
    // An accepted seed must come through cleaning unchanged. A refused one gives nullopt, which
    // never equals a string, so it fails here too.
    if (CleanClientSeed(pair.ClientSeed) != pair.ClientSeed) return "the client seed is not one";
    return FairSeeds::Problem(pair);
}

void Announce(const SeedPair& pair) {
    engine::Debugger::Log("Seed pair: commitment {0}, client seed \"{1}\"", pair.Commitment,
                          pair.ClientSeed);
}

SeedPair& Pair(GameData& record) {
    if (!record.FairSeedPair) {
        record.FairSeedPair = FairSeeds::NewPair();
        Announce(*record.FairSeedPair);
    }
    return *record.FairSeedPair;
}

// Reveals the current pair (kept when it drew a round) and starts the next with `clientSeed`.
SeedPair EndPair(GameData& record, std::string clientSeed) {
    // This is a copy because the record's pair is overwritten below, while the ended one is still
    // returned.
    SeedPair ended = Pair(record);
    // A pair that drew nothing is logged and returned but takes no place in the history. Beyond
    // the limit, the oldest entries go first.
    if (!ended.Results.empty()) {
        auto& kept = record.RevealedSeedPairList;
        kept.push_back(ended);
        if (kept.size() > kKeptSeedPairs)
            kept.erase(kept.begin(), kept.end() - static_cast<ptrdiff_t>(kKeptSeedPairs));
    }
    engine::Debugger::Log("Seed pair revealed: server seed {0}, commitment {1}, {2} rounds",
                          ended.ServerSeed, ended.Commitment, ended.Results.size());
    record.FairSeedPair = FairSeeds::NewPair(std::move(clientSeed));
    Announce(*record.FairSeedPair);
    return ended;
}

}  // namespace

Digest FairSeeds::Hmac(std::string_view key, std::string_view message) {
    return ToDigest(engine::HmacSha256(key, message));
}

Digest FairSeeds::Sha256(std::string_view text) {
    return ToDigest(engine::Sha256(text));
}

std::optional<std::string> FairSeeds::Problem(const SeedPair& pair) {
    return SeedPairProblem(pair, &FairSeeds::Sha256, &FairSeeds::Hmac);
}

SeedPair FairSeeds::NewPair(std::string clientSeed) {
    SeedPair pair;
    const engine::Bytes seed = engine::RandomBytes(32);
    pair.ServerSeed = HexText(seed);
    // The hash is over the hex text of the seed, not its 32 raw bytes, so anyone checking the
    // commitment must hash that text.
    pair.Commitment = HexText(Sha256(pair.ServerSeed));
    // Each random byte becomes two hex digits, hence the halved count.
    pair.ClientSeed = clientSeed.empty() ? HexText(engine::RandomBytes(kClientSeedDefaultHex / 2))
                                         : std::move(clientSeed);
    return pair;
}

void FairSeeds::Fit(GameData& record) {
    if (record.FairSeedPair) {
        if (const auto problem = CurrentProblem(*record.FairSeedPair)) {
            engine::Debugger::Error("The stored seed pair does not hold ({0}); a new one starts",
                                    *problem);
            const std::string client = record.FairSeedPair->ClientSeed;
            // The player's client seed survives if it cleans to a usable one; otherwise the empty
            // string makes NewPair draw one. The failed pair does not enter the revealed list.
            record.FairSeedPair = NewPair(CleanClientSeed(client).value_or(std::string()));
            Announce(*record.FairSeedPair);
        }
    }
    Pair(record);
}

const SeedPair& FairSeeds::Current(GameData& record) {
    return Pair(record);
}

void FairSeeds::ReadyFor(GameData& record, int32_t pockets) {
    const SeedPair& pair = Pair(record);
    // The rounds of one pair share a pocket count. Moving from 37 to 38 pockets reveals a pair
    // that has rounds, while an unused pair simply carries on.
    if (!pair.Results.empty() && pair.Pockets != pockets) Reveal(record);
}

int32_t FairSeeds::Draw(GameData& record, int32_t pockets) {
    ReadyFor(record, pockets);
    SeedPair& pair = Pair(record);
    const int32_t pocket =
        DrawFairPocket(pair.ServerSeed, pair.ClientSeed, pair.Nonce(), pockets, &FairSeeds::Hmac);
    pair.Pockets = pockets;
    pair.Results.push_back(pocket);
    // Once the pair is full, Reveal replaces what `pair` refers to, so the result is returned from
    // the local `pocket`.
    if (pair.Results.size() >= kSeedPairRounds) Reveal(record);
    return pocket;
}

SeedPair FairSeeds::Reveal(GameData& record) {
    // The client seed carries over, so only the server seed and its commitment are new.
    return EndPair(record, Pair(record).ClientSeed);
}

std::optional<SeedPair> FairSeeds::SetClientSeed(GameData& record, std::string_view typed) {
    std::optional<std::string> seed = CleanClientSeed(typed);
    // An unusable or unchanged seed returns before anything is revealed, so the current pair keeps
    // its rounds.
    if (!seed || *seed == Pair(record).ClientSeed) return std::nullopt;
    return EndPair(record, std::move(*seed));
}

}  // namespace game
