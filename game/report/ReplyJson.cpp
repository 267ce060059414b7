#include "game/report/ReplyJson.h"

namespace game {

nlohmann::json ParseReplyJson(std::string_view text) {
    bool tooDeep = false;
    // Past the limit nothing more is kept, so the document stays small while the rest is read.
    auto keep = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth <= kMaxReplyDepth) return true;
        tooDeep = true;
        return false;
    };
    nlohmann::json doc = nlohmann::json::parse(text, keep, false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return doc;
}

}  // namespace game
