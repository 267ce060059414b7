// The user center's replies as the login reads them: each value as text, success only for a
// "ret" that reads "0", and nothing at all from a reply that is not a JSON object.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/report/UserCenterReply.h"

namespace {

using game::UserCenterReply;
using Text = std::optional<std::string>;

std::string Nested(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(UserCenterReply, ReadsEachValueAsTextAndSucceedsOnlyOnRetZero) {
    struct Case {
        const char* what;
        std::string reply;
        Text ret, ip, dataId;
        bool succeeded;
    } cases[] = {
        {"the address lookup", R"({"ip":"127.0.0.1","ret":"0"})", "0", "127.0.0.1", {}, true},
        {"a login", R"({"data_id":"100001","ret":"0"})", "0", {}, "100001", true},
        {"a refused login", R"({"msg":"bad signature","ret":"1003"})", "1003", {}, {}, false},
        {"ret as a number", R"({"ret":0,"data_id":100001})", "0", {}, "100001", true},
        {"ret as a fraction", R"({"ret":0.0})", "0.0", {}, {}, false},
        {"ret as text of another zero", R"({"ret":"00"})", "00", {}, {}, false},
        {"ret null", R"({"ret":null,"ip":"1.2.3.4"})", {}, "1.2.3.4", {}, false},
        {"no ret", R"({"ip":"1.2.3.4"})", {}, "1.2.3.4", {}, false},
        {"values that are not text", R"({"ret":true,"ip":[1,2],"data_id":{"a":"b"}})", "true",
         "[1,2]", R"({"a":"b"})", false},
        {"an empty id", R"({"ret":"0","data_id":""})", "0", {}, "", true},
        {"not JSON", "ret=0", {}, {}, {}, false},
        {"an empty body", "", {}, {}, {}, false},
        {"cut short", R"({"ret":"0","ip":"1.2)", {}, {}, {}, false},
        {"text after the object", R"({"ret":"0"} {"ret":"1"})", {}, {}, {}, false},
        {"an array", R"([{"ret":"0"}])", {}, {}, {}, false},
        {"a bare string", R"("0")", {}, {}, {}, false},
        // Nested as deep as a reply may be, a value is read in its JSON form; far deeper, the
        // reply is refused (writing it out again would have run out of stack).
        {"nested to the limit",
         R"({"ret":"0","ip":)" + Nested(63) + "}",
         "0",
         Nested(63),
         {},
         true},
        {"nested past the limit", R"({"ret":"0","ip":)" + Nested(65) + "}", {}, {}, {}, false},
        {"nested far past it", R"({"ret":)" + Nested(200000) + "}", {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserCenterReply r = UserCenterReply::Parse(c.reply);
        EXPECT_EQ(r.ret, c.ret);
        EXPECT_EQ(r.ip, c.ip);
        EXPECT_EQ(r.data_id, c.dataId);
        EXPECT_EQ(r.Succeeded(), c.succeeded);
    }
}

TEST(UserCenterReply, AnIdIsShortAndPlain) {
    struct Case {
        std::string id;
        bool ok;
    } cases[] = {
        {"100001", true},
        {"guest:5d0c7e2a-8b1f_x.y", true},
        {std::string(64, '9'), true},
        {std::string(65, '9'), false},
        {"", false},
        {"1001\x01", false},
        {"10 01", false},
        {"<QuorId>", false},
        {"\xe4\xb8\xad", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserCenterReply::IsDataId(c.id), c.ok) << c.id;
}

}  // namespace
