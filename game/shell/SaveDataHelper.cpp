/*
 * Moves already encoded text between the typed templates and the shared key/value store. Every
 * change is flushed within the same call, so callers need no separate save step.
 */
#include "game/shell/SaveDataHelper.h"

#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"

namespace game {

bool SaveDataHelper::ContainKey(std::string_view key) {
    return engine::GetKeyValueStore().HasKey(key);
}

std::optional<std::string> SaveDataHelper::GetStored(std::string_view key) {
    return engine::GetKeyValueStore().GetString(key);
}

bool SaveDataHelper::Store(std::string_view key, std::string_view text) {
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    store.SetString(key, text);
    return store.Flush();
}

void SaveDataHelper::DeleteKey(std::string_view key) {
    // The flush result is not passed on here; Store is the call that reports whether a change
    // reached the disk.
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    store.DeleteKey(key);
    store.Flush();
}

void SaveDataHelper::DeleteAll() {
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    store.DeleteAll();
    store.Flush();
}

void SaveDataHelper::LogUnreadable(std::string_view key, std::string_view why) {
    engine::Debugger::Error("SaveDataHelper: the value under \"{0}\" is unreadable: {1}", key, why);
}

}  // namespace game
