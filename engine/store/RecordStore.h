#pragma once
// The store the game keeps its record in, opened in the data folder: on the desktop the
// SQLite file itself (RecordStore.cpp); in the browser the page's two copies, localStorage and
// IndexedDB, each written by every flush (RecordStoreBrowser.cpp, web/record.js). Where the
// browser keeps neither (private windows) the store lives in memory, logged, and the page says
// so on screen.
#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {

std::unique_ptr<KeyValueStore> OpenRecordStore(const std::filesystem::path& dataDir);
// A store in memory only (every Flush fails): the process's store until the app installs one.
std::unique_ptr<KeyValueStore> OpenMemoryStore();

}  // namespace engine
