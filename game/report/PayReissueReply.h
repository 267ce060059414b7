#pragma once
// The report service's answer to the lost-purchase query: a JSON object whose "Reissue"
// value, when present and not null, names the products to credit; every "chips" + one
// character + digits in its text counts those digits as chips ("chips_10000" is 10000).
// Plain code.
#include <cstdint>
#include <string_view>

namespace game {

struct PayReissueReply {
    enum class Outcome {
        NotJson,    // not a JSON object (or nested past kMaxReplyDepth): no credit
        NoReissue,  // no "Reissue", or null: nothing to credit
        Reissue,    // a "Reissue" value; Chips is the sum of its chip numbers (may be 0)
        TooLarge,   // the chip numbers add up past what one credit can carry: nothing credited
    };
    Outcome outcome = Outcome::NotJson;
    int32_t Chips = 0;

    static PayReissueReply Parse(std::string_view text);
};

}  // namespace game
