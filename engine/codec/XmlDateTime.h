#pragma once
// Calendar arithmetic on 100-nanosecond ticks from 0001-01-01T00:00:00 and the XML text form
// of a date-time: "yyyy-MM-ddTHH:mm:ss", then "." and up to seven fraction digits without
// trailing zeros (nothing for a whole second), then nothing (unspecified kind), "Z" (UTC) or
// the local offset "+HH:MM" / "-HH:MM" (local kind).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks below the second
};

int64_t CivilToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
CivilTime TicksToCivil(int64_t ticks);

enum class XmlDateKind { Unspecified, Utc, Local };

struct XmlDateValue {
    int64_t ticks = 0;
    XmlDateKind kind = XmlDateKind::Unspecified;
};

// `localOffsetMinutes` is the offset written for a local value.
std::string FormatXmlDateTime(int64_t ticks, XmlDateKind kind, int32_t localOffsetMinutes);

// Reads the form above (also a bare date, and any number of fraction digits, cut to seven).
// A value with an offset is moved into this device's local time (`localOffsetMinutes`) and
// reads as local; "Z" reads as UTC; no suffix as unspecified. nullopt for anything else.
std::optional<XmlDateValue> ParseXmlDateTime(std::string_view text, int32_t localOffsetMinutes);

}  // namespace engine
