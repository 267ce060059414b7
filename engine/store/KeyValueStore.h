#pragma once
// The persistent string key/value store the game keeps its record, configuration cache,
// language and report queue in. Reads see writes at once; nothing reaches the disk until
// Flush, which writes every change since the last flush in one atomic transaction. A store
// whose file could not be used lives in memory only: it works for the session, but every
// Flush reports failure, so a save is never reported as done when it did not reach the disk.
//
// Main thread only. The app opens one store (SqliteKeyValueStore) in the data folder at
// start-up, installs it with SetKeyValueStore, and flushes it at quit.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // nullopt when the key is absent.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    std::string GetString(std::string_view key, std::string_view fallback) const {
        auto value = GetString(key);
        return value ? *value : std::string(fallback);
    }
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change since the last successful flush durable. False (and a logged error)
    // when that did not happen; the changes then stay pending for the next Flush.
    virtual bool Flush() = 0;
    // Flush, waiting up to `waitMs` for another process that holds the file to let it go
    // (Flush gives up after a moment: a frame must not stall). The quit's last chance.
    virtual bool FlushWaiting(int waitMs) {
        (void)waitMs;
        return Flush();
    }
    // False for a store that lives in memory only (its Flush always fails).
    virtual bool IsPersistent() const = 0;
};

// The process-wide store. Until the app installs one this is a memory-only store.
KeyValueStore& GetKeyValueStore();
// Installs `store` (the previous one is destroyed, which flushes it).
void SetKeyValueStore(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
