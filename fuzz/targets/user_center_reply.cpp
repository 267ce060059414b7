// The user center's replies to the address lookup and the guest login: any text gives a reply
// (values missing when it is not a JSON object, or nests too deep), never a crash; and a JSON
// object reads the same once written out again, so the login sees what the center said, not
// how it spaced it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/report/ReplyJson.h"
#include "game/report/UserCenterReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::UserCenterReply reply = game::UserCenterReply::Parse(text);
    const auto doc = game::ParseReplyJson(text);
    if (doc.is_discarded() || !doc.is_object()) {
        if (reply.ret || reply.ip || reply.data_id) __builtin_trap();
        return 0;
    }
    const game::UserCenterReply again = game::UserCenterReply::Parse(doc.dump());
    if (again.ret != reply.ret || again.ip != reply.ip || again.data_id != reply.data_id)
        __builtin_trap();
    return 0;
}
