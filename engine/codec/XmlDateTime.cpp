/*
 * Converts between calendar fields, 100-nanosecond ticks and XML date-time text. Ticks are the
 * common form: formatting splits them into fields and prints those, while parsing reads and checks
 * fields, then turns them into ticks. The day arithmetic counts from 1970 internally, and a
 * constant shifts it to the 0001-01-01 origin of the ticks. Text with an offset is moved to the
 * caller's local offset, so the original offset is not kept.
 */
#include "engine/codec/XmlDateTime.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
constexpr int64_t kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, working from the same March-based 400-year eras of 146097 days.
// Day 0 gives era 4, yoe 369, doy 306 and mp 10, which is January 1; the last line then adds the
// year back for January and February, giving 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// The month must already be 1 to 12, since it indexes the table. Century years are leap only when
// divisible by 400: 2000 is, 1900 is not.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view s, size_t& pos, int width, int& value) {
    // On failure pos stays where it was, but value may already be overwritten, so callers must not
    // use it then.
    if (pos + width > s.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Does no range checks; ParseXmlDateTime validates the fields before calling it. The 60LL makes
// the time arithmetic 64-bit.
int64_t CivilToTicks(int year, int month, int day, int hour, int minute, int second) {
    int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    return days * kTicksPerDay + ((hour * 60LL + minute) * 60 + second) * kTicksPerSecond;
}

CivilTime TicksToCivil(int64_t ticks) {
    CivilTime t;
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // Division truncates toward zero, so ticks before the origin leave a negative rest. Borrowing
    // a day fixes that: tick -1 becomes day -1 with a rest one tick short of a full day,
    // 23:59:59.9999999.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    CivilFromDays(days - kDaysTo1970, t.year, t.month, t.day);
    int64_t seconds = rest / kTicksPerSecond;
    t.fraction = rest % kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::string FormatXmlDateTime(int64_t ticks, XmlDateKind kind, int32_t localOffsetMinutes) {
    CivilTime t = TicksToCivil(ticks);
    std::string out;
    AppendPadded(out, t.year, 4);
    out += '-';
    AppendPadded(out, t.month, 2);
    out += '-';
    AppendPadded(out, t.day, 2);
    out += 'T';
    AppendPadded(out, t.hour, 2);
    out += ':';
    AppendPadded(out, t.minute, 2);
    out += ':';
    AppendPadded(out, t.second, 2);
    if (t.fraction != 0) {
        std::string frac;
        // Padding to seven digits keeps the place value: 1200 ticks become "0001200" and then
        // ".00012". The loop stops at a non-zero digit because the fraction is not 0 here.
        AppendPadded(frac, t.fraction, 7);
        while (frac.back() == '0')
            frac.pop_back();
        out += '.';
        out += frac;
    }
    if (kind == XmlDateKind::Utc) {
        out += 'Z';
    } else if (kind == XmlDateKind::Local) {
        int32_t m = localOffsetMinutes;
        // The sign is written before the absolute value is taken, so that -210 gives "-03:30" with
        // no second minus in the minutes.
        out += m < 0 ? '-' : '+';
        m = std::abs(m);
        AppendPadded(out, m / 60, 2);
        out += ':';
        AppendPadded(out, m % 60, 2);
    }
    return out;
}

std::optional<XmlDateValue> ParseXmlDateTime(std::string_view s, int32_t localOffsetMinutes) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);

    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!ReadDigits(s, pos, 4, year) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, month) ||
        !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, day))
        return std::nullopt;
    // The month range is tested before DaysInMonth runs, which keeps its table index valid.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (pos < s.size() && s[pos] == 'T') {
        ++pos;
        if (!ReadDigits(s, pos, 2, hour) || !Expect(s, pos, ':') ||
            !ReadDigits(s, pos, 2, minute) || !Expect(s, pos, ':') ||
            !ReadDigits(s, pos, 2, second))
            return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // Digits after the seventh are read but dropped without rounding. Shorter
                // fractions are scaled up below, so ".5" becomes 5000000 ticks. A "." with no
                // digit after it is refused.
                if (digits < 7) fraction = fraction * 10 + (s[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            for (int i = digits; i < 7; ++i)
                fraction *= 10;
        }
    }
    XmlDateValue v;
    v.ticks = CivilToTicks(year, month, day, hour, minute, second) + fraction;
    // A bare date arrives here too, with midnight as its time, and may carry a suffix just as a
    // full date-time may.
    if (pos == s.size()) return v;
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
        v.kind = XmlDateKind::Utc;
        return v;
    }
    if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
    int sign = s[pos] == '-' ? -1 : 1;
    ++pos;
    int offH, offM;
    if (!ReadDigits(s, pos, 2, offH) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, offM) ||
        pos != s.size() || offH > 14 || offM > 59)
        return std::nullopt;
    int64_t offset = sign * (offH * 60 + offM);
    // Subtracting the text's offset gives UTC and adding the local one gives local time. With a
    // local offset of 300, "12:00:00+02:00" moves by 300 - 120 = 180 minutes to 15:00.
    v.ticks += (localOffsetMinutes - offset) * kTicksPerMinute;
    v.kind = XmlDateKind::Local;
    return v;
}

}  // namespace engine
