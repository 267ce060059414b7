// The guest login's query and signature: each value checked to be of its kind, and the
// signature checked against the openssl command's own HMAC-SHA256 of the same text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/codec/UrlEncode.h"
#include "game/report/QuorCenterHelper.h"
#include "game/shell/BuildSettings.h"

namespace {

using game::QuorCenterHelper;

// Base64 of HMAC-SHA256(key, text), computed by the openssl command line.
std::string OpensslSignature(const std::string& key, const std::string& text) {
    // Both values sit in single quotes in the shell, so neither may contain one. printf adds no
    // line break, which would change the hash; -binary hands over the raw digest instead of hex
    // text, and -A keeps the base64 on one line.
    const std::string cmd = "printf '%s' '" + text + "' | openssl dgst -sha256 -hmac '" + key +
                            "' -binary | openssl base64 -A";
    // popen starts a shell, so it succeeds even where openssl is not installed. The result is then
    // empty, and the length check in the test shows it.
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

constexpr const char* kGuid = "3f2b8c1e-9d4a-4b7e-a1c2-0e5f6a7b8c9d";

// The signed text is the method, the path and the query joined by &, and the signature is its HMAC
// in base64, percent-encoded for use in an address.
TEST(LoginSignature, MatchesAnIndependentHmacOfTheQueryExactlyAsSent) {
    const std::string secret = game::BuildSettings::Get("AppSecretKey");
    ASSERT_EQ(secret.size(), 32u);
    const std::string login = std::string("appid=Roulette&time=639021123456789012&userid=guest:") +
                              kGuid + "&userip=203.0.113.7";
    // Besides the real login the cases vary the key length and the query. SHA-256 works on blocks
    // of 64 bytes, so the key of 100 characters takes the path where HMAC hashes the key first.
    struct Case {
        const char* what;
        std::string key;
        std::string query;
    } cases[] = {
        {"the login as built", secret, login},
        {"an IPv6 address", secret,
         std::string("appid=Roulette&time=1&userid=guest:") + kGuid + "&userip=2001:db8::1"},
        {"the shortest key", "k", login},
        {"a key longer than the block, hashed first", std::string(100, 'z'), login},
        {"an empty query", secret, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sig = QuorCenterHelper::Signature(c.key, "/user/login", c.query);
        const std::string expected = OpensslSignature(c.key, "GET&/user/login&" + c.query);
        // A digest of 32 bytes gives 44 base64 characters, the last one a padding sign.
        ASSERT_EQ(expected.size(), 44u) << "openssl ran";
        EXPECT_EQ(engine::PercentDecode(sig, false), expected);
        // Plus, slash and the equals sign have their own meaning in a query, so they must appear
        // escaped. The padding alone puts at least one escape into each signature.
        EXPECT_EQ(sig.find_first_of("+/="), std::string::npos) << sig << " is escaped";
        EXPECT_EQ(sig, engine::UrlEncodeRfc3986(expected));
    }

    // Reordering or escaping any value signs other bytes.
    const std::string reordered =
        std::string("userip=203.0.113.7&appid=Roulette&time=639021123456789012&userid=guest:") +
        kGuid;
    const std::string escaped =
        std::string("appid=Roulette&time=639021123456789012&userid=guest%3A") + kGuid +
        "&userip=203.0.113.7";
    const std::string base = QuorCenterHelper::Signature(secret, "/user/login", login);
    EXPECT_NE(QuorCenterHelper::Signature(secret, "/user/login", reordered), base);
    EXPECT_NE(QuorCenterHelper::Signature(secret, "/user/login", escaped), base);
    // The path is part of the signed text, so a signature made for one path does not fit another.
    EXPECT_NE(QuorCenterHelper::Signature(secret, "/user/logon", login), base);
}

// LoginQuery returns no value as soon as one part is not of its kind. An & inside a value would
// otherwise start a parameter of its own, such as a second userid. The values are placed
// unescaped, so the colons of guest: and of an IPv6 address stay as they are. The record id must
// be a lower-case GUID; the same id in capitals is refused.
TEST(LoginSignature, TheQueryIsBuiltInOrderOnlyFromValuesOfTheirKind) {
    struct Case {
        const char* recordId;
        const char* ip;
        bool built;
    } cases[] = {
        {kGuid, "203.0.113.7", true},
        {kGuid, "::1", true},
        {kGuid, "2001:db8::8a2e:370:7334", true},
        {kGuid, "", false},
        {kGuid, "203.0.113.7&userid=guest:other", false},
        {kGuid, "203.0.113", false},
        {kGuid, "256.1.1.1", false},
        {kGuid, "localhost", false},
        {kGuid, " 203.0.113.7", false},
        {"3F2B8C1E-9D4A-4B7E-A1C2-0E5F6A7B8C9D", "203.0.113.7", false},
        {"3f2b8c1e-9d4a-4b7e-a1c2-0e5f6a7b8c9d&appid=Other", "203.0.113.7", false},
        {"", "203.0.113.7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recordId) + " / " + c.ip);
        auto q = QuorCenterHelper::LoginQuery("Roulette", 42, c.recordId, c.ip);
        EXPECT_EQ(q.has_value(), c.built);
        // Both conditions are needed: a query that was built against expectation has already
        // failed above and has no expected text to compare.
        if (q && c.built) {
            EXPECT_EQ(*q, std::string("appid=Roulette&time=42&userid=guest:") + c.recordId +
                              "&userip=" + c.ip);
        }
    }
    // The application id is checked as well, not only the values that come from the record or the
    // network.
    EXPECT_FALSE(QuorCenterHelper::LoginQuery("Rou&lette", 42, kGuid, "203.0.113.7"));
}

TEST(LoginSignature, ByteConcatTakesTheOtherSideOfANull) {
    const engine::Bytes a{1, 2}, b{3};
    EXPECT_EQ(QuorCenterHelper::ByteConcat(&a, &b), (engine::Bytes{1, 2, 3}));
    EXPECT_EQ(QuorCenterHelper::ByteConcat(nullptr, &b), b);
    EXPECT_EQ(QuorCenterHelper::ByteConcat(&a, nullptr), a);
    // Empty input still gives a full digest of 32 bytes.
    EXPECT_EQ(QuorCenterHelper::GetHash({}).size(), 32u);
}

}  // namespace
