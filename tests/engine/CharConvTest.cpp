// The browser build reads and writes floats with engine::charconv_own (its libc++ has no
// floating from_chars/to_chars); it must agree with libstdc++'s exactly, which these tests
// check here, natively.
#include "engine/codec/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads one text with both readers and compares the error code, how far each read, and the value.
// Both results start from the same marker, so a reader that writes to its output on an error where
// the other does not is caught.
template <class T>
void ExpectSameRead(const std::string& text) {
    // Exactly representable as float and as double, and not the value of any listed text, so it
    // cannot be mistaken for a result.
    const T untouched = T(-7.25);
    T mine = untouched, theirs = untouched;
    const char* b = text.data();
    const char* e = b + text.size();
    auto m = engine::charconv_own::FromChars(b, e, mine);
    auto t = std::from_chars(b, e, theirs);
    EXPECT_EQ(m.ec, t.ec) << '"' << text << '"';
    // The offset is how much was consumed: "12abc" stops at 2, and "1e+" at 1 because an exponent
    // without digits is not part of the number.
    EXPECT_EQ(m.ptr - b, t.ptr - b) << '"' << text << '"';
    // NaNs may differ in their payload bits, so only being a NaN and the sign are compared.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(mine)) << '"' << text << '"';
        EXPECT_EQ(std::signbit(mine), std::signbit(theirs)) << '"' << text << '"';
    } else {
        // Bitwise: tells -0 from 0 and the untouched value on errors.
        EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof(T)), 0)
            << '"' << text << "\" " << mine << " vs " << theirs;
    }
}

TEST(CharConv, ReadsWhatLibstdcxxReads) {
    const std::vector<std::string> cases = {
        // plain numbers, points and exponents
        "0", "-0", "1", "17", "3.25", "-3.25", ".5", "5.", "-.5", "0.1", "1e10", "1E10", "1e+10",
        "1e-10", "2.5e3", "123456789", "0.000001", "007", "1.17549435e-38", "3.4028234e38",
        "16777217", "0.30000001192092896", "9007199254740993",
        // what stops the read part way
        "12abc", "1.2.3", "1e", "1e+", "1e-x", "1ee5", "0x1p3", "1,5", "1 2", "4-2", "1.5f",
        // what it refuses
        "", "-", ".", "-.", "+1", " 1", "e5", "abc", "--1", "+inf",
        // infinities and not-a-number
        "inf", "INF", "-inf", "Infinity", "infinit", "infx", "nan", "NaN", "-nan", "nan(123)",
        "nan(", "nan()", "nan(ab_c)x", "nanx",
        // out of range both ways, and subnormals that are results
        "1e39", "-1e39", "1e-50", "-1e-50", "1e400", "1e-400", "1e-40", "1.4e-45", "7e-46",
        "4.9e-324", "1e-320", "1.8e308", "0e-999", "0.0000e999"};
    // Each text is read as both types because their limits differ: 1e39 overflows a float but is
    // an ordinary double, while 1e400 is too large for both.
    for (const auto& text : cases) {
        ExpectSameRead<float>(text);
        ExpectSameRead<double>(text);
    }
}

TEST(CharConv, ReadsWhatLibstdcxxReadsForManyWrittenFloats) {
    // Random bit patterns written at several precisions (many are halfway-ish cases).
    std::mt19937 rng(38);
    // The generator has a fixed seed, so a failing text comes up again on the next run.
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = rng();
        float f;
        // Copying the bits reaches subnormals and extreme exponents as readily as ordinary values.
        std::memcpy(&f, &bits, sizeof f);
        // Infinities and NaNs do not print as digits; the fixed list above covers their spellings.
        if (!std::isfinite(f)) continue;
        char text[64];
        // The precision cycles from 1 to 12 significant digits. Nine are enough to identify a
        // float, so shorter texts fall between floats and longer ones carry extra digits. The
        // longest text is about 20 characters, well within the buffer.
        std::snprintf(text, sizeof text, "%.*g", 1 + i % 12, static_cast<double>(f));
        ExpectSameRead<float>(text);
        ExpectSameRead<double>(text);
    }
}

// Writes with the engine's own function. The output has no terminating zero, so the string is cut
// at the returned pointer.
std::string Mine(float f) {
    char buf[64];
    auto r = engine::charconv_own::ToCharsScientific(buf, buf + sizeof buf, f);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// The reference text. With no precision given, std::to_chars writes the shortest digits that read
// back as the same float, so the engine's writer must find those same digits.
std::string Theirs(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    return std::string(buf, r.ptr);
}

TEST(CharConv, WritesWhatLibstdcxxWrites) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> cases = {0.0f,
                                      -0.0f,
                                      1.0f,
                                      -1.0f,
                                      0.1f,
                                      0.2f,
                                      0.3f,
                                      1.5f,
                                      100.0f,
                                      1e10f,
                                      1e-10f,
                                      123456.78f,
                                      3.14159265f,
                                      16777216.0f,
                                      16777215.0f,
                                      8388608.0f,
                                      2.0f,
                                      4.0f,
                                      0.5f,
                                      1024.0f,
                                      1e38f,
                                      std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::min(),
                                      std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::epsilon(),
                                      9.999999e-5f,
                                      2.5f,
                                      0.125f,
                                      33554432.0f,
                                      1.0e-44f,
                                      inf,
                                      -inf,
                                      std::numeric_limits<float>::quiet_NaN()};
    // Comparing texts rather than numbers keeps -0 apart from 0 and lets NaN be compared at all.
    for (float f : cases)
        EXPECT_EQ(Mine(f), Theirs(f)) << f;
    // Powers of two: where a float's interval is lopsided.
    for (int e = -149; e <= 127; ++e)
        EXPECT_EQ(Mine(std::ldexp(1.0f, e)), Theirs(std::ldexp(1.0f, e))) << "2^" << e;
    // Random bit patterns again, with a fixed seed of their own. Infinities stay in, since both
    // writers must spell them alike.
    std::mt19937 rng(83);
    for (int i = 0; i < 50000; ++i) {
        uint32_t bits = rng();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaNs with random payloads are left out; the list above holds the quiet one.
        if (std::isnan(f)) continue;
        // Stops at the first mismatch instead of reporting up to 50000, and prints the bits, from
        // which the exact float can be rebuilt.
        ASSERT_EQ(Mine(f), Theirs(f)) << "bits " << bits;
    }
}

TEST(CharConv, WritingTooLittleRoomSaysSo) {
    // The text for 0.1f is "1e-01", five characters, so it misses by one. As with std::to_chars,
    // the returned pointer must then be the end of the buffer.
    char buf[4];
    auto r = engine::charconv_own::ToCharsScientific(buf, buf + sizeof buf, 0.1f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}

}  // namespace
