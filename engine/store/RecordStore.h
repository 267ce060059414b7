#pragma once
// The store the game keeps its record in, opened in the data folder: on the desktop the
// SQLite file itself (RecordStore.cpp); in the browser the same file in a folder the page
// copies to IndexedDB after every flush (RecordStoreBrowser.cpp, web/page.js). Where the
// browser gives no IndexedDB (private windows) the store is memory-only, logged, and the page
// says so on screen.
#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {

std::unique_ptr<KeyValueStore> OpenRecordStore(const std::filesystem::path& dataDir);

}  // namespace engine
