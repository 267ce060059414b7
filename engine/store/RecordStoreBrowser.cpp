#include "engine/store/RecordStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

// The page's side (web/record.js): the values it loaded, and each flush's changes.
EM_JS(int, PageRecordCount, (), { return Module.p38Record.values.size; });
EM_JS(char*, PageRecordEntry, (int index, int value), {
    const entry = Array.from(Module.p38Record.values.entries())[index];
    const text = entry ? entry[value] : "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, PageRecordStage, (const char* key, const char* value), {
    Module.p38RecordChanges = Module.p38RecordChanges || new Map();
    Module.p38RecordChanges.set(UTF8ToString(key), value ? UTF8ToString(value) : null);
});
EM_JS(int, PageRecordCommit, (int clear), {
    const changes = Module.p38RecordChanges || new Map();
    Module.p38RecordChanges = new Map();
    return Module.p38Record.save(changes, !!clear) ? 1 : 0;
});
EM_JS(int, PageRecordKept, (), {
    const s = Module.p38Record.status;
    return s.local == "ok" || s.idb == "ok" ? 1 : 0;
});

std::string Take(char* text) {
    std::string out(text);
    std::free(text);
    return out;
}

// The values in memory, as the page loaded them; a flush hands the page what changed since
// the last one that it took (web/record.js writes localStorage at once and IndexedDB in one
// transaction). A flush the page could not keep anywhere stays pending for the next.
class PageStore final : public KeyValueStore {
  public:
    // Without the page, a store in memory only that hands the page nothing.
    explicit PageStore(bool page) : page_(page) {
        const int count = page ? PageRecordCount() : 0;
        for (int i = 0; i < count; ++i)
            values_[Take(PageRecordEntry(i, 0))] = Take(PageRecordEntry(i, 1));
    }
    ~PageStore() override { Flush(); }

    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    std::optional<std::string> GetString(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    using KeyValueStore::GetString;
    void SetString(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), std::string(value));
        pending_.emplace(key);
    }
    void DeleteKey(std::string_view key) override {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
        pending_.emplace(key);
    }
    void DeleteAll() override {
        values_.clear();
        pending_.clear();
        clear_ = true;
    }
    bool Flush() override {
        if (!page_) return false;
        if (pending_.empty() && !clear_) return PageRecordKept() != 0;
        for (const std::string& key : pending_) {
            auto it = values_.find(key);
            PageRecordStage(key.c_str(), it == values_.end() ? nullptr : it->second.c_str());
        }
        if (!PageRecordCommit(clear_ ? 1 : 0)) {
            Debugger::LogError("store: the browser kept this save nowhere (see the page's notice)");
            return false;
        }
        pending_.clear();
        clear_ = false;
        return true;
    }
    bool IsPersistent() const override { return page_ && PageRecordKept() != 0; }

  private:
    bool page_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> pending_;
    bool clear_ = false;
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenRecordStore(const std::filesystem::path&) {
    // An earlier build's record (an SQLite file) is already among the page's values: web/page.js
    // moves it over before the game starts, so the game carries no SQLite.
    auto store = std::make_unique<PageStore>(true);
    if (!store->IsPersistent())
        Debugger::LogError("store: memory only for this session: the browser keeps no copy");
    return store;
}

std::unique_ptr<KeyValueStore> OpenMemoryStore() {
    return std::make_unique<PageStore>(false);
}

}  // namespace engine
