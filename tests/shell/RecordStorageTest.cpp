/*
 * Checks that player records, plain texts and lists survive the trip from object to XML to bzip2
 * to Base64 to the key/value store and back. Values go in through SaveDataHelper::SaveData, or
 * straight into the store as hand-made text, and come out through SaveDataHelper::Get; some checks
 * stop at the XML that XmlHelper gives. The fixture supplies a store in a temporary folder, a
 * clock at UTC+2 and a log capture. Reopening the store between a save and a read proves that the
 * value came from disk. Error counts matter as much as values, since a damaged value or field has
 * to be reported exactly once.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "ShellDataFixture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Bzip2.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace game {
namespace {

// Adds a reproducible record and a shell pipe to ShellDataTest. Googletest builds a new fixture
// object for each test, so stored values and log lines do not carry over from one test to the
// next.
class RecordStorageTest : public ShellDataTest {
  public:
    static GameData Base() {
        // A fixed local time. With the fixture's clock two hours east of UTC it is written as
        // 2025-03-04T05:06:07+02:00, which the document shape test expects literally.
        GameData d =
            GameData::NewRecord(DateTime::FromParts(2025, 3, 4, 5, 6, 7, 0, DateTimeKind::Local));
        // A constant id lets the expected XML be spelled out as literal text.
        d.DataId = "0f8e2b6c-1d2a-4c3b-9e8f-7a6b5c4d3e2f";
        return d;
    }

    // Runs `command` with `input` on its standard input; its standard output.
    std::string Pipe(const std::string& command, const std::string& input) {
        // The file is overwritten by each call and goes away with the folder in TearDown.
        auto in = folder_ / "pipe-in";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the command opens it.
        std::ofstream(in, std::ios::binary) << input;
        // The parentheses make the redirection feed the whole pipeline. Without them, "bzip2 -c |
        // base64 -w0 < file" would hand the file to base64 instead of bzip2.
        std::string full = "(" + command + ") < '" + in.string() + "'";
        FILE* p = popen(full.c_str(), "r");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot be used in a function that returns a string. The code below therefore has to cope
        // with a null p.
        EXPECT_TRUE(p) << command;
        std::string out;
        char buf[4096];
        size_t n;
        // A null p ends the loop before fread is called. The count n is kept because the output
        // may hold zero bytes, so it cannot be treated as a C string.
        while (p && (n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        if (p) {
            // pclose gives the shell's wait status, which is zero only for a normal exit with code
            // 0.
            EXPECT_EQ(pclose(p), 0) << command;
        }
        return out;
    }
};

// Each case changes a base record, saves it, reopens the store and compares what is read with what
// was written. All cases share one key, so each save also replaces the record of the case before.
TEST_F(RecordStorageTest, RecordsReadBackFieldForField) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as these lambdas capture nothing.
        void (*change)(GameData&);
    } cases[] = {
        {"a new record", [](GameData&) {}},
        {"64-bit balances and offsets at their limits",
         [](GameData& d) {
             // 9223372036854775807 has more digits than a double can hold exactly, so a number
             // routed through floating point would come back changed.
             d.PlayerChip = std::numeric_limits<int64_t>::max();
             d.BaseUtcOffset = std::numeric_limits<int64_t>::min();
             d.PlayerLevel = std::numeric_limits<int32_t>::max();
             d.PlayerExp = std::numeric_limits<int32_t>::min();
         }},
        {"a negative balance", [](GameData& d) { d.PlayerChip = -5'000'000'000LL; }},
        {"single-zero tables played and chosen",
         [](GameData& d) {
             d.EuropeanHistoryList = {"0|0_36"};
             d.EuropeanHistorySpinList = {"0|0_36", "2|5"};
             d.EuropeanFavouriteBetList = {"4_0_2:10|Cnr 0/1/2/3"};
             d.TableWheel = "European";
         }},
        {"texts that need escaping and that are empty",
         [](GameData& d) {
             // Covers text outside ASCII, both kinds of quote and the characters XML reserves for
             // markup.
             d.Language = "中文 <&> \"quoted\" 'single'";
             // Empty is not the same as absent: the text has to come back present with no
             // characters, which the has_value check at the end of the loop looks at separately.
             d.Referrer = "";
             // The sequence "]]>" may not stand unescaped in XML character data, even outside a
             // CDATA section.
             d.QuorId = "]]> & <x/>";
             d.GroupId = "";
             d.FavoItemList = "";
             // The outer spaces belong to the value, so the reader must not trim it.
             d.Country = "  spaced  ";
         }},
        {"lists with items",
         [](GameData& d) {
             // The last item is an empty string and still counts: three items go in and three must
             // come out.
             d.HistroyList = {"0|1_2_37", "1|", ""};
             d.HistorySpinList = {"3|0_0_0"};
             d.FavoItemList = "0_1_2_300";
             // The seventh argument counts ticks of 100 ns, so 1234567 is .1234567 s and 10 is one
             // microsecond. The leading zeros of such small fractions must not get lost in the
             // text.
             d.FavoFinishList = {
                 DateTime::Default1980(),
                 DateTime::FromParts(2025, 1, 2, 3, 4, 5, 1234567, DateTimeKind::Utc),
                 DateTime::FromParts(2025, 1, 2, 3, 4, 5, 10, DateTimeKind::Local)};
             // Only the last of twenty flags is set, so a list that is cut short, shifted or
             // reversed no longer compares equal.
             d.GroupFinishList = std::vector<bool>(20, false);
             d.GroupFinishList[19] = true;
             // The entries cover zeros, fractions and infinity, which needs a text form that the
             // reader turns back into the same float.
             d.AchieveCompleteInfoList = {{0, 0.0f, 0, 0},
                                          {1, 12.5f, 1, 2},
                                          {23, 86400.75f, 3, 3},
                                          {7, std::numeric_limits<float>::infinity(), 0, 0}};
         }},
        {"every flag flipped and dates of each kind",
         [](GameData& d) {
             // Sound and music are on in a new record, so off is the value that shows they are
             // really stored.
             d.IsSoundOpen = d.IsMusicOpen = false;
             d.TimeZoneFixed = d.QuorLogin = d.IsRateUs = d.GroupAllReward = true;
             // 9999999 ticks is one short of a full second. Rounding the fraction up would move
             // this date to 2031-01-01.
             d.LastFreeBonus = DateTime::FromParts(2030, 12, 31, 23, 59, 59, 9999999);
             d.EnterTime = DateTime::FromParts(2001, 2, 3, 4, 5, 6, 0, DateTimeKind::Utc);
             d.ExitTime = DateTime::FromParts(2001, 2, 3, 4, 5, 6, 5, DateTimeKind::Local);
             d.TutorialIndex = 23;
             d.Version = 120;
             d.LoginDayCount = 400;
         }},
    };
    for (const Case& c : cases) {
        // Starts from a fresh record so that no case inherits the changes of another.
        GameData written = Base();
        c.change(written);
        ASSERT_TRUE(SaveDataHelper::SaveData("GameData", written)) << c.name;
        OpenStore();  // a new launch: only what reached the disk is there
        auto read = SaveDataHelper::Get<GameData>("GameData");
        ASSERT_TRUE(read) << c.name;
        // On a mismatch both documents are printed, read one first, so that the differing field
        // can be found.
        EXPECT_TRUE(*read == written) << c.name << "\n"
                                      << XmlHelper::SerializeObjectToString(*read) << "\n"
                                      << XmlHelper::SerializeObjectToString(written);
        EXPECT_EQ(read->Referrer.has_value(), written.Referrer.has_value()) << c.name;
    }
    // log_ has been capturing since SetUp, so this covers every case above.
    EXPECT_EQ(log_->ErrorCount(), 0);
}

// Pins the exact text of a document: byte order mark, declaration, namespaces, element order and
// the form of each kind of value. A change here changes what is written to players' stores.
TEST_F(RecordStorageTest, TheStoredDocumentHasTheSerialiserShape) {
    GameData d = Base();
    d.HistroyList = {"0|5"};
    d.GroupFinishList = {true, false};
    d.AchieveCompleteInfoList = {{3, 1.5f, 0, 1}};
    std::string xml = XmlHelper::SerializeObjectToString(d);
    // The document starts with the three bytes of the UTF-8 byte order mark. A hex escape takes in
    // as many hex digits as follow it, and here the "<" ends the last one.
    const std::string head =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><GameData "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><DataId>0f8e2b6c-1d2a-4c3b-9e8f-"
        "7a6b5c4d3e2f</DataId><PlayerChip>0</PlayerChip><PlayerLevel>1</PlayerLevel>";
    EXPECT_EQ(xml.substr(0, head.size()), head);
    // Fragments that span several elements also fix the order of neighbouring fields. An empty
    // list is still written, as one self-closing element with a space before the slash.
    for (const char* part :
         {"<LastFreeBonus>1980-01-01T00:00:00</LastFreeBonus>", "<Language>English</Language>",
          "<IsSoundOpen>true</IsSoundOpen>", "<GroupId>1</GroupId>",
          "<IsRateUs>false</IsRateUs><HistroyList><string>0|5</string></HistroyList>"
          "<HistorySpinList /><TutorialIndex>0</TutorialIndex>"
          "<ExitTime>2025-03-04T05:06:07+02:00</ExitTime>",
          "<FavoBoxCount>0</FavoBoxCount><FavoFinishList /><GroupFinishList><boolean>true</"
          "boolean><boolean>false</boolean></GroupFinishList>",
          "<AchieveCompleteInfoList><AchieveCompleteInfo><Id>3</Id><FinishCount>1.5</"
          "FinishCount><RewardStep>0</RewardStep><FinishStep>1</FinishStep></"
          "AchieveCompleteInfo></AchieveCompleteInfoList></GameData>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\nin " << xml;
    // Absent texts are left out entirely; nothing is indented.
    for (const char* absent : {"Referrer", "QuorId", "<FavoItemList", "\n", "  "})
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    // "</GameData>" is 11 characters long, so nothing, not even a line break, may follow it.
    EXPECT_EQ(xml.substr(xml.size() - 11), "</GameData>");
}

// Uses the command line tools as an independent partner in both directions, so an error shared by
// our own encoder and decoder cannot cancel itself out.
TEST_F(RecordStorageTest, ValuesMadeWithTheBzip2AndBase64CommandsReadBack) {
    // An older record, written by hand: fields in another order, one unknown, most missing.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<GameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <PlayerLevel>7</PlayerLevel>\n  <DataId>11111111-2222-4333-8444-555555555555</DataId>\n"
        "  <PlayerChip>12345678901</PlayerChip>\n  <SomethingRetired>x</SomethingRetired>\n"
        "  <HistroyList><string>2|36_37</string><other>skipped</other></HistroyList>\n"
        "  <EnterTime>2024-05-06T07:08:09.25Z</EnterTime>\n"
        "  <AchieveCompleteInfoList><AchieveCompleteInfo><FinishCount>3</FinishCount>"
        "<Id>4</Id></AchieveCompleteInfo></AchieveCompleteInfoList>\n"
        "</GameData>\n";
    // -w0 keeps the Base64 on one line, since base64 otherwise wraps its output.
    Store().SetString("GameData", Pipe("bzip2 -c | base64 -w0", xml));
    auto d = SaveDataHelper::Get<GameData>("GameData");
    // The message shows the last log line as the reason for a failed read; the empty check is
    // needed because back() on an empty list is undefined.
    ASSERT_TRUE(d) << (log_->lines().empty() ? "" : log_->lines().back().text);
    EXPECT_EQ(d->DataId, "11111111-2222-4333-8444-555555555555");
    // The value does not fit in 32 bits.
    EXPECT_EQ(d->PlayerChip, 12345678901LL);
    EXPECT_EQ(d->PlayerLevel, 7);
    // Only the string element becomes an item; the element named other is passed over without
    // spoiling the list.
    EXPECT_EQ(d->HistroyList, std::vector<std::string>{"2|36_37"});
    // The fraction .25 s is 2,500,000 ticks of 100 ns, and the trailing Z makes the kind Utc.
    EXPECT_EQ(d->EnterTime, DateTime::FromParts(2024, 5, 6, 7, 8, 9, 2'500'000, DateTimeKind::Utc));
    ASSERT_EQ(d->AchieveCompleteInfoList.size(), 1u);
    // Child elements are matched by name: FinishCount comes before Id in the document, yet each
    // lands in its own field. The two missing steps are zero.
    EXPECT_EQ(d->AchieveCompleteInfoList[0], (AchieveCompleteInfo{4, 3.0f, 0, 0}));
    // Missing fields keep a new record's defaults.
    EXPECT_EQ(d->Language, "English");
    EXPECT_TRUE(d->IsMusicOpen);
    EXPECT_EQ(d->LastFreeBonus, DateTime::Default1980());
    EXPECT_EQ(d->Version, 0);
    EXPECT_FALSE(d->QuorId);

    // And the other way: what we store, the commands unpack to our document.
    GameData mine = Base();
    ASSERT_TRUE(SaveDataHelper::SaveData("GameData", mine));
    EXPECT_EQ(Pipe("base64 -d | bzip2 -dc", *Store().GetString("GameData")),
              XmlHelper::SerializeObjectToString(mine));
}

// Covers failures at each layer, from the Base64 text through the bzip2 stream to the XML and its
// root element. Each one must make Get return nothing and log one error.
TEST_F(RecordStorageTest, UnreadableValuesGiveNothingAndOneError) {
    // Wraps the XML in valid bzip2 and Base64, so that a case built with it can only fail in the
    // XML.
    auto stored = [](const std::string& xml) {
        return engine::Base64Encode(engine::Bzip2Compress(engine::ToBytes(xml)));
    };
    const std::string ok = "<GameData><PlayerChip>1</PlayerChip></GameData>";
    struct Case {
        std::string text;
        // A piece of text the logged error must contain. For the truncated case, dropping 8
        // characters removes two whole Base64 groups, so the length stays a multiple of four while
        // the compressed stream loses its end.
        const char* why;
    } cases[] = {
        {"not base64 at all!", "not Base64"},
        {stored(ok).substr(0, stored(ok).size() - 8), "not"},  // truncated
        {engine::Base64Encode(std::string_view("plain bytes, no bzip2")), "not a bzip2 stream"},
        {stored("just text, no XML"), "line 1"},
        {stored("<GameData><PlayerChip>1</PlayerChip>"), "line 1"},
        {stored("<XmlConfig />"), "not <GameData>"},
        {stored("<GameData><PlayerChip>lots</PlayerChip></GameData>"), "GameData/PlayerChip"},
    };
    // The control: an intact value made the same way does decode, so the failures below come from
    // the damage and not from the helper.
    ASSERT_TRUE(SaveDataHelper::Decode<GameData>(stored(ok)).PlayerChip == 1);
    for (const Case& c : cases) {
        engine::LogCapture capture;
        Store().SetString("GameData", c.text);
        // An unreadable PlayerChip rejects the whole record, unlike the fields in the next test,
        // which fall back to their defaults one by one.
        EXPECT_FALSE(SaveDataHelper::Get<GameData>("GameData")) << c.why;
        EXPECT_EQ(capture.ErrorCount(), 1) << c.why;
        EXPECT_TRUE(capture.ContainsError(c.why)) << c.why;
    }
    // A key that was never stored also gives an empty result.
    EXPECT_FALSE(SaveDataHelper::Get<GameData>("NoSuchKey"));
}

// One field of the wrong type takes its default alone, with one error line naming it; the
// balance and every other field are kept.
TEST_F(RecordStorageTest, AFieldThatDoesNotReadTakesItsDefaultAlone) {
    // Good fields stand on both sides of the damaged one. TutorialIndex comes after it, so the
    // reader must carry on past the bad element to find 23.
    auto stored = [](const std::string& fields) {
        return engine::Base64Encode(engine::Bzip2Compress(
            engine::ToBytes("<GameData><PlayerChip>35000</PlayerChip><Language>Deutsch</Language>" +
                            fields + "<TutorialIndex>23</TutorialIndex></GameData>")));
    };
    // The source of the expected defaults. The lambdas below hold it by reference, so it has to be
    // declared before the table and outlive it.
    const GameData fresh = GameData::NewRecord(DateTime{});
    struct Case {
        std::string fields;
        const char* why;
        // std::function, because most of these lambdas capture and so cannot become plain function
        // pointers.
        std::function<bool(const GameData&)> isDefault;
    } cases[] = {
        {"<IsSoundOpen>maybe</IsSoundOpen>", "IsSoundOpen",
         [&](const GameData& d) { return d.IsSoundOpen == fresh.IsSoundOpen; }},
        {"<PlayerLevel>abc</PlayerLevel>", "PlayerLevel",
         [&](const GameData& d) { return d.PlayerLevel == fresh.PlayerLevel; }},
        {"<PlayerExp>1.5</PlayerExp>", "PlayerExp",
         [&](const GameData& d) { return d.PlayerExp == fresh.PlayerExp; }},
        {"<PlayerGift>99999999999</PlayerGift>", "PlayerGift",
         [&](const GameData& d) { return d.PlayerGift == fresh.PlayerGift; }},
        {"<Version>x</Version>", "Version",
         [&](const GameData& d) { return d.Version == fresh.Version; }},
        {"<LastFreeBonus>2024-13-01T00:00:00</LastFreeBonus>", "LastFreeBonus",
         [&](const GameData& d) { return d.LastFreeBonus == fresh.LastFreeBonus; }},
        {"<EnterTime>soon</EnterTime>", "EnterTime",
         [&](const GameData& d) { return d.EnterTime == fresh.EnterTime; }},
        {"<FavoFinishList><dateTime>2024-01-01T00:00:00</dateTime><dateTime>x</dateTime>"
         "</FavoFinishList>",
         "FavoFinishList", [&](const GameData& d) { return d.FavoFinishList.empty(); }},
        {"<AchieveCompleteInfoList><AchieveCompleteInfo><Id>4</Id><FinishCount>x</FinishCount>"
         "</AchieveCompleteInfo></AchieveCompleteInfoList>",
         "FinishCount",
         [&](const GameData& d) {
             // The damage stays inside the entry: it remains in the list with its Id, and only
             // FinishCount becomes 0. The dateTime list above behaves differently, as one bad item
             // there empties the whole list, including its good first item.
             return d.AchieveCompleteInfoList.size() == 1 && d.AchieveCompleteInfoList[0].Id == 4 &&
                    d.AchieveCompleteInfoList[0].FinishCount == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture capture;
        Store().SetString("GameData", stored(c.fields));
        const auto d = SaveDataHelper::Get<GameData>("GameData");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->PlayerChip, 35000);
        EXPECT_EQ(d->Language, "Deutsch");
        EXPECT_EQ(d->TutorialIndex, 23);
        EXPECT_TRUE(c.isDefault(*d));
        // The count is exact, so a field that falls back silently fails here, and so does one that
        // is reported twice.
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.ContainsError(c.why));
    }
}

// The root element tells what a value is: string for a text, ArrayOf plus the item's name for a
// list. That is how a text is refused when a record is asked for.
TEST_F(RecordStorageTest, TextAndListsHaveTheirOwnRoots) {
    const std::string config = FixtureConfigXml();
    std::string xml = XmlHelper::SerializeObjectToString(config);
    // The root begins at offset 41: 3 bytes of byte order mark plus the 38 characters of the XML
    // declaration.
    EXPECT_EQ(xml.find("<string xmlns:xsi="), 41u);
    // The configuration is XML itself but is stored as a text, so its tags are escaped inside the
    // outer document.
    EXPECT_NE(xml.find("&lt;XmlConfig&gt;"), std::string::npos);
    ASSERT_TRUE(SaveDataHelper::SaveData("GameConfig", config));
    // Get returns an optional, and comparing it with a string is true only when a value is present
    // and equal.
    EXPECT_EQ(SaveDataHelper::Get<std::string>("GameConfig"), config);
    ASSERT_TRUE(SaveDataHelper::SaveData("GameVersion", std::string("120")));
    EXPECT_EQ(SaveDataHelper::Get<std::string>("GameVersion"), "120");
    EXPECT_EQ(SaveDataHelper::Get<std::string>("GameConfig").has_value(), true);
    EXPECT_FALSE(SaveDataHelper::Get<GameData>("GameVersion")) << "a text is not a record";

    std::vector<AchieveCompleteInfo> list = {{1, 2, 0, 1}, {2, 0.25f, 1, 1}};
    xml = XmlHelper::SerializeObjectToString(list);
    EXPECT_NE(xml.find("<ArrayOfAchieveCompleteInfo xmlns:xsi="), std::string::npos);
    EXPECT_EQ(XmlHelper::DeserializeStringToObject<std::vector<AchieveCompleteInfo>>(xml), list);
    // An empty list is still a complete document, and reads back as a list without items rather
    // than as a failure.
    EXPECT_TRUE(XmlHelper::DeserializeStringToObject<std::vector<AchieveCompleteInfo>>(
                    XmlHelper::SerializeObjectToString(std::vector<AchieveCompleteInfo>{}))
                    .empty());
}

// One odd character never stops the saves: not from a tampered stored record (a reference
// such as "&#x1;" reads as a character the writer cannot carry), nor in a field set in play.
TEST_F(RecordStorageTest, ACharacterAnXmlDocumentCannotCarryIsCleanedAndTheSavesGoOn) {
    GameData d = Base();
    std::string xml = XmlHelper::SerializeObjectToString(d);
    const std::string id = "<DataId>" + d.DataId + "</DataId>";
    // Guards the replace below, which would throw if the position were npos.
    ASSERT_NE(xml.find(id), std::string::npos);
    xml.replace(xml.find(id), id.size(), "<DataId>0f8e&#x1;2b6c</DataId>");
    // Whatever the helper's name says, its result must be what Get reads, which is bzip2 data in
    // Base64.
    Store().SetString("GameData", GZipHelper::Compress(xml));
    engine::LogCapture log;
    auto read = SaveDataHelper::Get<GameData>("GameData");
    ASSERT_TRUE(read);
    // The character is dropped and the text on both sides of it is joined.
    EXPECT_EQ(read->DataId, "0f8e2b6c");
    EXPECT_EQ(read->PlayerChip, d.PlayerChip);
    EXPECT_TRUE(SaveDataHelper::SaveData("GameData", *read));

    // The length of 4 counts the three letters and the control character.
    d.Language = std::string("bad\x01", 4);
    EXPECT_TRUE(SaveDataHelper::SaveData("GameData", d));
    // The save succeeds but does not hide the loss: the log names the element that was cleaned.
    EXPECT_TRUE(log.ContainsError("element Language"));
    EXPECT_EQ(SaveDataHelper::Get<GameData>("GameData")->Language, "bad");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A record as the game stored it before the comfort switches: every field in its stored
// form, a purchase credited, texts absent where they were never set.
const std::string kRecordBeforeSwitches =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><GameData "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
    "<DataId>5d0c7e2a-8b1f-4e3d-a2c9-1f6e4b7d9a30</DataId><PlayerChip>1234567</PlayerChip>"
    "<PlayerLevel>12</PlayerLevel><PlayerExp>340</PlayerExp><DayVideoCount>2</DayVideoCount>"
    "<LastFreeBonus>2025-06-01T10:20:30</LastFreeBonus><LaunchCount>41</LaunchCount>"
    "<Language>Traditional</Language><IsSoundOpen>true</IsSoundOpen>"
    "<IsMusicOpen>false</IsMusicOpen><PlayerGift>7</PlayerGift>"
    "<PlayerRunGift>0</PlayerRunGift><Country>TW</Country><GroupId>1</GroupId>"
    "<TimeZoneFixed>true</TimeZoneFixed><BaseUtcOffset>288000000000</BaseUtcOffset>"
    "<QuorLogin>true</QuorLogin><QuorId>q-778</QuorId><IsRateUs>false</IsRateUs>"
    "<HistroyList><string>0|1_2_37</string><string>1|</string></HistroyList>"
    "<HistorySpinList><string>0|5_17</string></HistorySpinList>"
    "<TutorialIndex>23</TutorialIndex><ExitTime>2025-06-02T08:00:00</ExitTime>"
    "<EnterTime>2025-06-02T07:30:00</EnterTime><FavoBoxCount>15</FavoBoxCount>"
    "<FavoItemList>0_1_2</FavoItemList><FavoFinishList><dateTime>2025-05-01T00:00:00"
    "</dateTime></FavoFinishList><GroupFinishList><boolean>false</boolean></GroupFinishList>"
    "<GroupAllReward>false</GroupAllReward><Version>120</Version>"
    "<LoginDayCount>9</LoginDayCount><AchieveCompleteInfoList><AchieveCompleteInfo><Id>0</Id>"
    "<FinishCount>3</FinishCount><RewardStep>1</RewardStep><FinishStep>1</FinishStep>"
    "</AchieveCompleteInfo></AchieveCompleteInfoList>"
    "<CreditedOrderList><string>GPA.3344-5566</string></CreditedOrderList></GameData>";

// Guards the stored form of older records: reading one and writing it back must not change a
// single byte, and the four switches may show up only while they are on.
TEST_F(RecordStorageTest, ComfortSwitchesAreStoredOnlyWhenOnAndOlderRecordsKeepTheirForm) {
    // Through the store, as a launch reads it: decoded, then written back byte for byte.
    Store().SetString(
        "GameData",
        engine::Base64Encode(engine::Bzip2Compress(engine::ToBytes(kRecordBeforeSwitches))));
    const auto older = SaveDataHelper::Get<GameData>("GameData");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->PlayerChip, 1234567);
    EXPECT_EQ(older->CreditedOrderList, std::vector<std::string>{"GPA.3344-5566"});
    // Absent elements read as off, which is what lets the writer leave them out.
    EXPECT_FALSE(older->ReducedMotion || older->HighContrast || older->LargerNumbers ||
                 older->QuickSpin);
    EXPECT_EQ(XmlHelper::SerializeObjectToString(*older), kRecordBeforeSwitches);
    ASSERT_TRUE(SaveDataHelper::SaveData("GameData", *older));
    EXPECT_EQ(Pipe("base64 -d | bzip2 -dc", *Store().GetString("GameData")), kRecordBeforeSwitches);

    // A switch that is on is an element after CreditedOrderList, in field order.
    struct Case {
        // Pointers to the members to turn on. Some cases name them in another order than the
        // document does, to show that the output order does not depend on the order of setting.
        std::vector<bool GameData::*> on;
        const char* elements;
    } cases[] = {
        {{&GameData::ReducedMotion}, "<ReducedMotion>true</ReducedMotion>"},
        {{&GameData::HighContrast}, "<HighContrast>true</HighContrast>"},
        {{&GameData::LargerNumbers}, "<LargerNumbers>true</LargerNumbers>"},
        {{&GameData::LargerNumbers, &GameData::ReducedMotion, &GameData::HighContrast},
         "<ReducedMotion>true</ReducedMotion><HighContrast>true</HighContrast>"
         "<LargerNumbers>true</LargerNumbers>"},
        {{&GameData::QuickSpin}, "<QuickSpin>true</QuickSpin>"},
        {{&GameData::QuickSpin, &GameData::ReducedMotion},
         "<ReducedMotion>true</ReducedMotion><QuickSpin>true</QuickSpin>"},
    };
    const std::string end = "</GameData>";
    for (const Case& c : cases) {
        GameData d = *older;
        for (bool GameData::*flag : c.on)
            d.*flag = true;
        std::string expected = kRecordBeforeSwitches;
        // Places the elements right before the closing tag, so everything ahead of them has to
        // stay identical to the older record.
        expected.insert(expected.size() - end.size(), c.elements);
        const std::string xml = XmlHelper::SerializeObjectToString(d);
        EXPECT_EQ(xml, expected) << c.elements;
        ASSERT_TRUE(SaveDataHelper::SaveData("GameData", d));
        // Reopens the store so that the comparison below uses what reached the disk.
        OpenStore();
        const auto back = SaveDataHelper::Get<GameData>("GameData");
        ASSERT_TRUE(back) << c.elements;
        EXPECT_TRUE(*back == d) << c.elements;
        // Switched off again, the record is back to its older form.
        GameData off = *back;
        // Turning a switch off must remove its element again, not leave one that says false.
        off.ReducedMotion = off.HighContrast = off.LargerNumbers = off.QuickSpin = false;
        EXPECT_EQ(XmlHelper::SerializeObjectToString(off), kRecordBeforeSwitches);
    }
    EXPECT_EQ(log_->ErrorCount(), 0);
}

}  // namespace
}  // namespace game
