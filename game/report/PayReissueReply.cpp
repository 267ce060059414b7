#include "game/report/PayReissueReply.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

namespace game {

PayReissueReply PayReissueReply::Parse(std::string_view text) {
    PayReissueReply reply;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return reply;
    auto it = doc.find("Reissue");
    if (it == doc.end() || it->is_null()) {
        reply.outcome = Outcome::NoReissue;
        return reply;
    }
    // The value's text: a string as it is, anything else in its JSON form.
    const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
    static const std::regex chips(R"(chips.\d+)");
    int64_t sum = 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    for (auto m = std::sregex_iterator(value.begin(), value.end(), chips);
         m != std::sregex_iterator(); ++m) {
        // The match's first run of digits: "chips12" counts 12, "chips_12" counts 12 too.
        const std::string match = m->str();
        const size_t from = match.find_first_of("0123456789");
        const size_t to = match.find_first_not_of("0123456789", from);
        const std::string digits = match.substr(from, to == std::string::npos ? to : to - from);
        // A number longer than ten digits is past any credit already.
        if (digits.size() > 10 || (sum += std::stoll(digits)) > kMax) {
            reply.outcome = Outcome::TooLarge;
            return reply;
        }
    }
    reply.outcome = Outcome::Reissue;
    reply.Chips = static_cast<int32_t>(sum);
    return reply;
}

}  // namespace game
