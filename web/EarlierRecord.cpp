// The earlier browser builds kept the record as an SQLite file (SqliteKeyValueStore) in a
// folder IndexedDB mirrored. This small module reads that file's values for web/page.js to
// move over into the record it keeps now; the page fetches it only when such a folder
// exists, so the game itself carries no SQLite.
#include <emscripten/emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/store/SqliteKeyValueStore.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Values() {
    static std::vector<std::pair<std::string, std::string>> values;
    return values;
}

}  // namespace

// Reads every value of the store file `file`; how many there are.
extern "C" EMSCRIPTEN_KEEPALIVE int p38_earlier_read(const char* file) {
    auto& values = Values();
    values.clear();
    auto store = engine::SqliteKeyValueStore::Open(file);
    for (const std::string& key : store->Keys())
        values.emplace_back(key, store->GetString(key).value_or(""));
    return static_cast<int>(values.size());
}

// The key (`value` 0) or the value (1) of the `index`th value read.
extern "C" EMSCRIPTEN_KEEPALIVE const char* p38_earlier_entry(int index, int value) {
    const auto& values = Values();
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return "";
    return value ? values[index].second.c_str() : values[index].first.c_str();
}

int main() {
    return 0;
}
