#pragma once
// Small shared services: number lists in the "_" form, the configuration cipher, a draw of
// distinct random integers, the platform's name and the support mail's text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/core/Routine.h"

namespace game {

// What the support mail reports about the player and the device.
struct FeedbackFacts {
    std::string appVersion;
    std::string dataId;
    std::string model;
    std::string osVersion;
    std::string region;
    std::string language;
    std::string platform;
    std::string osDescription;
};

// Subject and body of the support mail, already escaped for a "mailto:" link.
struct FeedbackMail {
    std::string subject;
    std::string body;
};

class GameHelper {
  public:
    // Split at `separator`, each part a decimal integer; unlike ExtensionHelper::ToListInt an
    // empty text is an error (std::invalid_argument): the text must hold a number.
    static std::vector<int32_t> StrinigToListInt(std::string_view text, char separator);
    // The values joined with "_"; an empty list gives "".
    static std::string ListIntToString(const std::vector<int32_t>& values);

    // The configuration cipher: AES-128-CBC with PKCS#7 padding, the UTF-8 bytes of the
    // 16-character `key` as both key and initialisation vector. Throws std::invalid_argument
    // for a key that is not 16 bytes, and std::runtime_error when the input does not decipher
    // (wrong length, bad padding).
    static engine::Bytes Decrypt(const engine::Bytes& input, std::string_view key);
    static engine::Bytes Encrypt(const engine::Bytes& buffer, std::string_view key);

    // `length` distinct integers from [min, max) other than `except`, in draw order, each
    // drawn uniformly from what is left (engine::GetRandom()). Nothing when max - min < length,
    // max < min, length <= 0, or the pool without `except` holds fewer than `length` values.
    static std::optional<std::vector<int32_t>> RandomArrayExcept(int32_t min, int32_t max,
                                                                 int32_t length, int32_t except);

    // A wait for routines that runs on real time, also while the game-time scale is 0: over in
    // the first frame in which the real time since start has reached its start plus `seconds`
    // (at once for `seconds` <= 0).
    //   co_await GameHelper::WaitForRealSeconds(1.5);
    static engine::Routine WaitForRealSeconds(double seconds);

    // The running platform's name: "Android", "Linux", "Windows" or "macOS".
    static std::string GetPlatform();

    // Opens the support mail to the "SupportMail" setting, about this player and device.
    static void Feedback();
    // What Feedback reports: app version, user id (Tombstone::DataId, "" before the record
    // exists), model and OS version, country, interface language, platform, OS description.
    static FeedbackFacts CurrentFacts();

    // The support mail for `facts`: subject "Roulette - Support" and the body with the
    // player's facts below a divider, both form-encoded with spaces as "%20".
    static FeedbackMail ComposeFeedback(const FeedbackFacts& facts);
};

}  // namespace game
