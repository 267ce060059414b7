/*
 * Opens the SQLite store in the data folder, or one without a file.
 */
#include "engine/store/RecordStore.h"

#include "engine/core/Debugger.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {

std::unique_ptr<KeyValueStore> OpenRecordStore(const std::filesystem::path& dataDir) {
    auto store = SqliteKeyValueStore::OpenInFolder(dataDir);
    // Never null here: a file that cannot be used still gives a store, its reason already logged.
    if (store->IsPersistent())
        Debugger::Log("store: " + (dataDir / SqliteKeyValueStore::kFileName).string());
    return store;
}

std::unique_ptr<KeyValueStore> OpenMemoryStore() {
    return SqliteKeyValueStore::MemoryOnly();
}

}  // namespace engine
