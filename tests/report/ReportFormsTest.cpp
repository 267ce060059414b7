// The report tables' forms field by field, the filter, and the lost-purchase reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/UrlEncode.h"
#include "game/report/AzureReportHelper.h"
#include "game/report/PayReissueReply.h"
#include "game/report/ReportForms.h"
#include "game/shell/GameData.h"

namespace {

using Fields = game::ReportForm::Fields;

// These are the values shared by the forms below. The channel is empty by default, which makes the
// Login form leave out ChannelId; the case with a channel shows its place, between Country and
// Lang.
game::ReportValues Values(std::string channel = "") {
    game::ReportValues v;
    v.PackageId = game::ReportValues::kGooglePackageId;
    v.ServerId = "1";
    v.UserId = "100007";
    v.Version = "1.0.0.0";
    v.Lang = "English";
    v.Level = "12";
    v.ChannelId = std::move(channel);
    v.Country = "1";
    return v;
}

// The fields are compared as a list of pairs, so a changed order fails as well as a changed value.
// Fields with an empty value are left out, which is why a loss carries no gain fields and a gain
// no loss fields. Device and payment names pass through the filter: "Google Play!" becomes
// GooglePlay, and the system text loses its spaces, slash and hash sign.
TEST(ReportForms, EachTableHasItsFieldsInOrder) {
    const game::DeviceReportFacts device{"Pixel 7", "Linux 6.1.0-13-amd64 x86_64 / #1 SMP", 1920,
                                         1080};
    game::ActionReportFacts action{"2026-12-22 23:05:09", "100007", 3, 2, 45000};
    struct Case {
        const char* what;
        game::ReportForm form;
        Fields fields;
    } cases[] = {
        {"Login",
         game::ReportForms::Login(Values(), device),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"Country", "1"},
          {"Lang", "English"},
          {"Brand", "Pixel 7"},
          {"OsVersion", "Linux6.1.0-13-amd64x86_641SMP"},
          {"Resolution", "1920x1080"},
          {"Version", "1.0.0.0"},
          {"Level", "12"}}},
        {"Login with a channel",
         game::ReportForms::Login(Values("ads:summer"), device),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"Country", "1"},
          {"ChannelId", "ads:summer"},
          {"Lang", "English"},
          {"Brand", "Pixel 7"},
          {"OsVersion", "Linux6.1.0-13-amd64x86_641SMP"},
          {"Resolution", "1920x1080"},
          {"Version", "1.0.0.0"},
          {"Level", "12"}}},
        {"UserInfo",
         game::ReportForms::UserInfo(Values()),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"Level", "12"}}},
        {"Pay",
         game::ReportForms::Pay(Values(), "GPA.3312-0042", "Google Play!", "com.x.chips.46000", 1,
                                "Chip", 46000, 66000),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"OrderId", "GPA.3312-0042"},
          {"Version", "1.0.0.0"},
          {"Country", "1"},
          {"PayType", "GooglePlay"},
          {"Lang", "English"},
          {"Level", "12"},
          {"GoodsId", "com.x.chips.46000"},
          {"Num", "1"},
          {"Coin", "Chip:46000:66000"}}},
        {"CoinItem, a loss",
         game::ReportForms::CoinItem(Values(), "", "Coin:500:19500", "Bet", "", "", ""),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"Version", "1.0.0.0"},
          {"Lang", "English"},
          {"Level", "12"},
          {"LostCoin", "Coin:500:19500"},
          {"LostReason", "Bet"}}},
        {"CoinItem, a gain",
         game::ReportForms::CoinItem(Values(), "", "", "", "", "Coin:1800:21300", "Collect"),
         {{"PackageId", "com.tarnwick.games.roulette.android"},
          {"ServerId", "1"},
          {"UserId", "100007"},
          {"Version", "1.0.0.0"},
          {"Lang", "English"},
          {"Level", "12"},
          {"GainCoin", "Coin:1800:21300"},
          {"GainReason", "Collect"}}},
        {"UserAction",
         game::ReportForms::UserAction(action, "EnterMenuScene"),
         {{"Time", "2026-12-22 23:05:09"},
          {"UserId", "100007"},
          {"Level", "3"},
          {"DayIndex", "2"},
          {"Chips", "45000"},
          {"Action", "EnterMenuScene"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.form.fields(), c.fields);
        // Decoding the encoded body must give back the same pairs, so the escaping neither loses
        // nor merges fields.
        EXPECT_EQ(engine::FormDecode(c.form.Encode()), c.fields) << "the body reads back";
    }
}

TEST(ReportForms, TheBodyIsEncodedAsAFormPostEncodesIt) {
    game::ReportForm form;
    form.AddField("Time", "2026-12-22 23:05:09");
    form.AddField("Action", "a&b=c+d/é");
    // A space becomes a plus, so a real plus has to be written as %2B or it would read back as a
    // space. The accented letter is escaped byte by byte and its two UTF-8 bytes give two escapes.
    EXPECT_EQ(form.Encode(), "Time=2026-12-22+23%3A05%3A09&Action=a%26b%3Dc%2Bd%2F%C3%A9");
}

// Besides letters and digits the cases keep the dot, hyphen, underscore, colon and round brackets.
// Anything else is removed without a substitute, so words separated by a space run together.
TEST(ReportForms, FilterKeepsOnlyLettersDigitsAndFewMarks) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230805.001)", "AndroidOS13API-33(TQ3A.230805.001)"},
        {"Linux 6.1.0-13-amd64 x86_64", "Linux6.1.0-13-amd64x86_64"},
        {"a_b:c", "a_b:c"},
        {"\t<script>&\"'%\n", "script"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ReportForms::Filter(c.in), c.out) << c.in;
}

// `inner` inside `levels` arrays.
std::string Nested(size_t levels, const std::string& inner) {
    // The brackets are balanced, so a deeply nested reply can be refused only for its depth and
    // not for its syntax.
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

// The numbers are found by searching the text of the Reissue value, which is why an array of
// strings is summed like one string. The character after "chips" may itself be a digit and then
// belongs to the number: chips12 gives 12 and chips_7 gives 7, together 19. A value without a
// match is still a Reissue, with 0 chips, while null or a missing field is NoReissue.
TEST(PayReissueReply, ChipNumbersOfTheReissueValueAreSummed) {
    using O = game::PayReissueReply::Outcome;
    // The reply is a std::string and not a literal because the long and the nested replies are
    // built at run time. The sum must fit in 32 bits: 2147483647 + 1 is TooLarge and yields 0
    // chips, not a wrapped or partial sum.
    struct Case {
        std::string reply;
        O outcome;
        int32_t chips;
    } cases[] = {
        {R"({"Reissue":"com.tarnwick.roulette.chips.46000"})", O::Reissue, 46000},
        {R"({"Reissue":"com.tarnwick.roulette.chips.46000,com.tarnwick.roulette.chips.300000"})",
         O::Reissue, 346000},
        {R"({"Reissue":"chips12 chips_7"})", O::Reissue, 19},
        {R"({"Reissue":"nothing to give"})", O::Reissue, 0},
        {R"({"Reissue":["chips.5","chips.6"]})", O::Reissue, 11},
        {R"({"Reissue":null})", O::NoReissue, 0},
        {R"({"ok":true})", O::NoReissue, 0},
        {R"({"Reissue":"chips.2147483647 chips.1"})", O::TooLarge, 0},
        {R"({"Reissue":"chips.99999999999"})", O::TooLarge, 0},
        // What counts as a chip number: "chips", one character but a line break, digits; the
        // first run of digits, taken whole, then the search goes on after it.
        {R"({"Reissue":"chips5123 chips1 chips..5"})", O::Reissue, 5123},
        {R"({"Reissue":"chips\n5 chips\r5 chips\t5"})", O::Reissue, 5},
        {R"({"Reissue":"chipschips.7chips.8"})", O::Reissue, 15},
        {R"({"Reissue":"chips\u00e95"})", O::Reissue, 0},
        // A long run of digits is too large, not a recursion per digit until the stack ends.
        {R"({"Reissue":"chips.)" + std::string(300000, '1') + R"("})", O::TooLarge, 0},
        {"not json", O::NotJson, 0},
        {"[1,2]", O::NotJson, 0},
        {"", O::NotJson, 0},
        // A value nested as deep as a reply may be is read; one far deeper would have been
        // written out again level by level until the stack ran out.
        {R"({"Reissue":)" + Nested(63, R"("chips.5")") + "}", O::Reissue, 5},
        {R"({"Reissue":)" + Nested(64, R"("chips.5")") + "}", O::NotJson, 0},
        {R"({"Reissue":)" + Nested(200000, "") + "}", O::NotJson, 0},
    };
    for (const Case& c : cases) {
        // Some replies are hundreds of thousands of characters long, so only the beginning goes
        // into the failure message.
        SCOPED_TRACE(c.reply.substr(0, 80));
        // The object around the value counts as a level too: 63 arrays inside it make 64 levels
        // and are read, 64 arrays make 65 and come back as NotJson.
        const auto reply = game::PayReissueReply::Parse(c.reply);
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.Chips, c.chips);
    }
}

// One flag selects both the package id and the table's address, so the two have to change
// together. Mixing them would file one build's reports under the other.
TEST(ReportForms, TheAmazonBuildNamesItsOwnPackageAndTracingTable) {
    game::GameData record = game::GameData::NewRecord(game::DateTime::FromParts(2026, 1, 1));
    record.QuorLogin = true;
    record.QuorId = "100009";
    record.Referrer = "promo";
    struct Case {
        bool amazon;
        const char* package;
        const char* url;
    } cases[] = {
        {false, "com.tarnwick.games.roulette.android",
         "https://t.example/v1/RouletteAndroid/UserAction"},
        {true, "com.tarnwick.games.roulette.amazon",
         "https://t.example/v1/RouletteAmazon/UserAction"},
    };
    for (const Case& c : cases) {
        const auto v = game::ReportValues::From(record, c.amazon);
        EXPECT_EQ(v.PackageId, c.package);
        EXPECT_EQ(v.UserId, "100009") << "the user-center id once registered";
        EXPECT_EQ(v.ChannelId, "promo");
        // The base address passed in ends with a slash, and the result must not contain a second
        // one before the version part.
        EXPECT_EQ(game::AzureReportHelper::PostUrl("https://t.example/", c.amazon, "UserAction"),
                  c.url);
    }
    // QuorId is still set here, so this shows that the login flag alone decides: without it the
    // reports carry the record's own DataId.
    record.QuorLogin = false;
    EXPECT_EQ(game::ReportValues::From(record, false).UserId, record.DataId);
}

}  // namespace
