#pragma once
// Typed storage of values in the key/value store: XmlHelper's document of the value, through
// GZipHelper (bzip2 + Base64), stored under a key and flushed to disk at once. T is any type
// with an XmlMapping (text, GameData, lists of records).
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/GZipHelper.h"
#include "game/shell/XmlHelper.h"

namespace game {

class SaveDataHelper {
  public:
    static bool ContainKey(std::string_view key);

    // nullopt when the key is absent, or (with an error logged carrying the reason) when the
    // stored text does not decode as a T.
    template <class T>
    static std::optional<T> Get(std::string_view key) {
        auto stored = GetStored(key);
        if (!stored) return std::nullopt;
        try {
            return Decode<T>(*stored);
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return std::nullopt;
        }
    }

    // Stores `value` under `key` and flushes. Encoding failures are thrown (nothing is stored
    // then). True only when the value reached the disk; false when the store could not flush
    // (the value stays pending in the store, and the failure is logged by it).
    template <class T>
    static bool SaveData(std::string_view key, const T& value) {
        return Store(key, Encode(value));
    }

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // The stored text of `value`, and back (throws on any failure).
    template <class T>
    static std::string Encode(const T& value) {
        return GZipHelper::Compress(XmlHelper::SerializeObjectToString(value));
    }
    template <class T>
    static T Decode(std::string_view stored) {
        return XmlHelper::DeserializeStringToObject<T>(GZipHelper::Decompress(stored));
    }

    // The raw stored text (nullopt when absent), and storing one with a flush.
    static std::optional<std::string> GetStored(std::string_view key);
    static bool Store(std::string_view key, std::string_view text);

  private:
    static void LogUnreadable(std::string_view key, std::string_view why);
};

}  // namespace game
