#pragma once
// A user center's reply to the address lookup or the guest login: a JSON object whose values
// the login reads as text — "ret" ("0" is success), "ip" and "data_id". A value that is a
// string is taken as it is, any other value in its JSON form (so "ret": 0 reads "0"). A reply
// that is not a JSON object (or nests past kMaxReplyDepth), or a value that is missing or null,
// reads as no value. Plain code.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct UserCenterReply {
    std::optional<std::string> ret;
    std::optional<std::string> ip;
    std::optional<std::string> data_id;

    // "ret" reads "0".
    bool Succeeded() const { return ret == "0"; }

    static UserCenterReply Parse(std::string_view text);

    // True for an id the record can keep: 1 to kMaxDataIdLength letters, digits, ".", "_",
    // ":" or "-" (the center issues decimal numbers). Anything else — a control character
    // that would stop the saves, markup, a huge text — is no login.
    static constexpr size_t kMaxDataIdLength = 64;
    static bool IsDataId(std::string_view id);
};

}  // namespace game
