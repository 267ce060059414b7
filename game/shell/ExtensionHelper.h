#pragma once
// Text forms shared by the configuration, the record and the interface: number lists joined
// by a separator, the short chip labels ("1.5K", "2.50M", "1.500B") and digit extraction.
// Parse failures throw std::invalid_argument (or std::out_of_range for a value too large);
// no converter catches them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ExtensionHelper {
  public:
    // Empty text → empty list; otherwise every part between separators is a decimal integer.
    static std::vector<int32_t> ToListInt(std::string_view text, char separator);
    // Empty text → empty list; otherwise every part is a decimal number ("." as point).
    static std::vector<float> ToListFloat(std::string_view text, char separator);
    // The values in decimal joined by `separator`; an empty list gives "".
    static std::string ListIntToString(const std::vector<int32_t>& values,
                                       std::string_view separator);

    // Chip label of a bet or room limit: below 1000 in decimal, else the value in thousands,
    // millions or billions with "K", "M" or "B" (at most 7 significant digits).
    static std::string ToBetString(int32_t n);
    // Balance label: thousands separators below 100,000; then "K" with one decimal, "M" with
    // two and "B" with three, decimals only where the value is not whole (always for "B").
    static std::string NormalChipString(int64_t v);

    // The runs of decimal digits in `text` joined (or only the first run); `text` unchanged
    // when it holds no digit.
    static std::string GetNumeric(std::string_view text, bool firstOnly);

    // One decimal integer part (surrounding blanks and a leading sign allowed), as in the
    // list converters.
    static int32_t ParseInt(std::string_view part);
    static float ParseFloat(std::string_view part);
};

}  // namespace game
