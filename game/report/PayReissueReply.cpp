#include "game/report/PayReissueReply.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/report/ReplyJson.h"

namespace game {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The chip numbers in `value`, left to right: each "chips", one character other than a line
// break, and digits, counts the first run of digits in it ("chips12" counts 12, "chips_12"
// counts 12 too, "chips1" nothing); a number is taken whole before the next is looked for.
// Scanned by hand: a regular expression engine recurses once per digit, and a reply holding a
// long enough run of them would run out of stack.
std::vector<std::string_view> ChipNumbers(std::string_view value) {
    std::vector<std::string_view> numbers;
    for (size_t at = 0; (at = value.find("chips", at)) != value.npos;) {
        const size_t any = at + 5;
        if (any + 1 >= value.size() || value[any] == '\n' || value[any] == '\r' ||
            !IsDigit(value[any + 1])) {
            ++at;
            continue;
        }
        const size_t from = IsDigit(value[any]) ? any : any + 1;
        size_t to = from + 1;
        while (to < value.size() && IsDigit(value[to]))
            ++to;
        numbers.push_back(value.substr(from, to - from));
        at = to;
    }
    return numbers;
}

}  // namespace

PayReissueReply PayReissueReply::Parse(std::string_view text) {
    PayReissueReply reply;
    nlohmann::json doc = ParseReplyJson(text);
    if (doc.is_discarded() || !doc.is_object()) return reply;
    auto it = doc.find("Reissue");
    if (it == doc.end() || it->is_null()) {
        reply.outcome = Outcome::NoReissue;
        return reply;
    }
    // The value's text: a string as it is, anything else in its JSON form.
    const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
    int64_t sum = 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    for (const std::string_view digits : ChipNumbers(value)) {
        // A number longer than ten digits is past any credit already.
        if (digits.size() > 10 || (sum += std::stoll(std::string(digits))) > kMax) {
            reply.outcome = Outcome::TooLarge;
            return reply;
        }
    }
    reply.outcome = Outcome::Reissue;
    reply.Chips = static_cast<int32_t>(sum);
    return reply;
}

}  // namespace game
