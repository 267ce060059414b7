/*
 * Pins down the text form of floats, integers, flags and date-times in XML, in both directions.
 * The float and date-time tables format a value, compare the text, then parse that text and expect
 * the same value again, so one row guards writer and reader together. Lists of malformed text
 * follow, which the parsers must refuse rather than read in part.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/codec/XmlDateTime.h"
#include "engine/codec/XmlText.h"

namespace engine {
namespace {

TEST(XmlTextTest, FloatsUseTheShortestTextThatReadsBack) {
    // The rows bracket the switch to an exponent: 100000000 is written out but 1e10 is not, and
    // 0.0001 is but 0.00001 is not. One digit is enough for the smallest denormal, since 1E-45
    // already rounds to it.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {3600.5f, "3600.5"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {100000000.0f, "100000000"},
        {1e10f, "1E+10"},  // as stored records have a large count
        {-3e9f, "-3E+09"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1e15f, "1E+15"},
        {123456789012345.0f, "1.2345679E+14"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {-2.5e-7f, "-2.5E-07"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatXmlFloat(c.value), c.text) << c.text;
        auto back = ParseXmlFloat(c.text);
        ASSERT_TRUE(back) << c.text;
        // Bits are compared because -0.0f == 0.0f: a lost minus sign would pass a comparison by
        // value.
        EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
    // NaN stays out of the table, as it equals nothing, itself included, and has many bit
    // patterns.
    EXPECT_EQ(FormatXmlFloat(std::nanf("")), "NaN");
    EXPECT_TRUE(std::isnan(*ParseXmlFloat("NaN")));
    // Special names are case-sensitive: "INF" and "NaN" read back above, while "inf" and "nan" are
    // refused here.
    for (const char* bad : {"", "abc", "1,5", "inf", "nan", "0x10", "1.5f", "--1"})
        EXPECT_FALSE(ParseXmlFloat(bad)) << bad;
}

TEST(XmlTextTest, IntegersAndFlagsReadStrictly) {
    EXPECT_EQ(ParseXmlInt32(" 42\n"), 42);
    EXPECT_EQ(ParseXmlInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseXmlInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(FormatXmlInt(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // 2147483648 is one past the largest int32_t and must be refused, not wrapped to a negative
    // number.
    for (const char* bad : {"", "2147483648", "1.0", "12a", "+-1", "0x1", " "})
        EXPECT_FALSE(ParseXmlInt32(bad)) << bad;
    EXPECT_EQ(ParseXmlBool("true"), true);
    EXPECT_EQ(ParseXmlBool("0"), false);
    EXPECT_FALSE(ParseXmlBool("True"));
    EXPECT_FALSE(ParseXmlBool("yes"));
}

// A tick is 100 ns, so a fraction has up to seven digits, and its trailing zeros are dropped:
// 1'234'500 ticks give .12345. The offset is in minutes (-330 is -05:30) and is only appended; the
// clock time in the text stays that of the ticks.
TEST(XmlTextTest, DateTimesCarryFractionAndKind) {
    const int64_t base = CivilToTicks(2024, 2, 29, 23, 59, 58);
    struct Case {
        int64_t ticks;
        XmlDateKind kind;
        int32_t offset;
        const char* text;
    } cases[] = {
        {CivilToTicks(1980, 1, 1), XmlDateKind::Unspecified, 0, "1980-01-01T00:00:00"},
        {base, XmlDateKind::Unspecified, 0, "2024-02-29T23:59:58"},
        {base + 1, XmlDateKind::Unspecified, 0, "2024-02-29T23:59:58.0000001"},
        {base + 5'000'000, XmlDateKind::Utc, 0, "2024-02-29T23:59:58.5Z"},
        {base + 1'234'500, XmlDateKind::Local, 120, "2024-02-29T23:59:58.12345+02:00"},
        {base, XmlDateKind::Local, -330, "2024-02-29T23:59:58-05:30"},
        {CivilToTicks(1, 1, 1), XmlDateKind::Utc, 0, "0001-01-01T00:00:00Z"},
        {CivilToTicks(9999, 12, 31, 23, 59, 59) + 9'999'999, XmlDateKind::Unspecified, 0,
         "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatXmlDateTime(c.ticks, c.kind, c.offset), c.text);
        auto back = ParseXmlDateTime(c.text, c.offset);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->ticks, c.ticks) << c.text;
        EXPECT_EQ(back->kind, c.kind) << c.text;
    }
    CivilTime t = TicksToCivil(base + 42);
    EXPECT_EQ(t.year * 10000 + t.month * 100 + t.day, 20240229);
    EXPECT_EQ(t.fraction, 42);
}

TEST(XmlTextTest, DateTimesWithAnotherOffsetReadAsThisDevicesLocalTime) {
    // Written at +02:00, read on a device at +05:00: three hours later on the local clock.
    auto v = ParseXmlDateTime("2024-06-01T10:00:00+02:00", 300);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ticks, CivilToTicks(2024, 6, 1, 13, 0, 0));
    EXPECT_EQ(v->kind, XmlDateKind::Local);
    EXPECT_EQ(ParseXmlDateTime("2024-06-01", 0)->ticks, CivilToTicks(2024, 6, 1));
    // Digits past the seventh are cut, not rounded: .123456789 gives 1'234'567 ticks, where
    // rounding would give 1'234'568.
    EXPECT_EQ(ParseXmlDateTime("2024-06-01T10:00:00.123456789", 0)->ticks,
              CivilToTicks(2024, 6, 1, 10, 0, 0) + 1'234'567);
    for (const char* bad : {"", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-06-01T24:00:00",
                            "2024-06-01T10:00", "2024-06-01T10:00:00.", "2024-06-01T10:00:00+2:00",
                            "2024-06-01T10:00:00ZZ", "yesterday"})
        EXPECT_FALSE(ParseXmlDateTime(bad, 0)) << bad;
}

}  // namespace
}  // namespace engine
