#include "engine/codec/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace charconv_own {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word` (lower case), in any case.
bool StartsNoCase(const char* p, const char* last, const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// How many characters from_chars (general format) reads from [first, last); 0 for none.
size_t ReadableLength(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (StartsNoCase(p, last, "infinity")) return static_cast<size_t>(p + 8 - first);
    if (StartsNoCase(p, last, "inf")) return static_cast<size_t>(p + 3 - first);
    if (StartsNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z') || *q == '_'))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        return static_cast<size_t>(p - first);
    }
    size_t digits = 0;
    for (; p != last && IsDigit(*p); ++p)
        ++digits;
    if (p != last && *p == '.')
        for (++p; p != last && IsDigit(*p); ++p)
            ++digits;
    if (digits == 0) return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    return static_cast<size_t>(p - first);
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const size_t n = ReadableLength(first, last);
    if (n == 0) return {first, std::errc::invalid_argument};
    // strtod reads the same grammar once the text is cut to what from_chars accepts (the
    // C locale's '.', which is the only one the game runs in).
    const std::string text(first, n);
    errno = 0;
    T v;
    if constexpr (sizeof(T) == sizeof(float))
        v = std::strtof(text.c_str(), nullptr);
    else
        v = std::strtod(text.c_str(), nullptr);
    // Like libstdc++: a number too large, or too small to be anything but zero, is out of
    // range and leaves `value` alone; a subnormal result is a result.
    if (errno == ERANGE && (std::isinf(v) || v == 0))
        return {first + n, std::errc::result_out_of_range};
    value = v;
    return {first + n, std::errc()};
}

std::to_chars_result Put(char* first, char* last, const char* text) {
    const size_t n = std::strlen(text);
    if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, text, n);
    return {first + n, std::errc()};
}

bool ReadsBack(const char* text, float value) {
    return std::strtof(text, nullptr) == value;
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Put(first, last, value < 0 ? "-inf" : "inf");
    // The fewest digits that read back; of those, the nearest to the value. printf rounds
    // correctly, so its digits are the nearest at each length; near a power of two the
    // nearest may fall just outside the float's interval while a neighbour is inside.
    const double exact = value;
    char best[48];
    for (int precision = 0; precision <= 9; ++precision) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", precision, exact);
        if (ReadsBack(text, value)) return Put(first, last, text);
        const int exponent = std::atoi(std::strchr(text, 'e') + 1);
        const double step = std::pow(10.0, exponent - precision);
        const double base = std::strtod(text, nullptr);
        double bestDistance = INFINITY;
        for (double candidate : {base - step, base + step}) {
            char other[48];
            std::snprintf(other, sizeof other, "%.*e", precision, candidate);
            const double distance = std::fabs(std::strtod(other, nullptr) - exact);
            if (ReadsBack(other, value) && distance < bestDistance) {
                bestDistance = distance;
                std::memcpy(best, other, sizeof other);
            }
        }
        if (bestDistance != INFINITY) return Put(first, last, best);
    }
    char text[48];  // never reached: nine significant digits always read back a float
    std::snprintf(text, sizeof text, "%.8e", exact);
    return Put(first, last, text);
}

}  // namespace charconv_own

#if defined(__cpp_lib_to_chars)
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
#else
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return charconv_own::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return charconv_own::FromChars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return charconv_own::ToCharsScientific(first, last, value);
}
#endif

}  // namespace engine
