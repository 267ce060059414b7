/*
 * Keeps the process's one store, made in memory on first use if none is installed.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/store/RecordStore.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& ProcessStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore& GetKeyValueStore() {
    auto& store = ProcessStore();
    if (!store) store = OpenMemoryStore();
    return *store;
}

void SetKeyValueStore(std::unique_ptr<KeyValueStore> store) {
    // References from earlier gets dangle once the old store goes.
    ProcessStore() = std::move(store);
}

}  // namespace engine
