/*
 * Turns the user center's reply text into optional strings and checks whether an id has a form the
 * record can keep; parsing does not check data_id, so a caller has to use IsDataId for that.
 */
#include "game/report/UserCenterReply.h"

#include <algorithm>
#include <cctype>

#include "game/report/ReplyJson.h"

namespace game {
namespace {

std::optional<std::string> ValueText(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

UserCenterReply UserCenterReply::Parse(std::string_view text) {
    UserCenterReply reply;
    const nlohmann::json doc = ParseReplyJson(text);
    if (doc.is_discarded() || !doc.is_object()) return reply;
    reply.ret = ValueText(doc, "ret");
    reply.ip = ValueText(doc, "ip");
    reply.data_id = ValueText(doc, "data_id");
    return reply;
}

bool UserCenterReply::IsDataId(std::string_view id) {
    // The length is tested before the scan, so a huge text costs nothing.
    if (id.empty() || id.size() > kMaxDataIdLength) return false;
    // Taking unsigned char matters: isalnum is undefined for negative values, which bytes above
    // 127 can be as plain char.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '_' || c == ':' || c == '-';
    });
}

}  // namespace game
