#include "engine/store/RecordStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/Debugger.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {

// The page's side (web/page.js): whether IndexedDB opened, and the copy queue.
EM_JS(int, RecordFolderUsable, (), { return Module.p38Storage.state == "unavailable" ? 0 : 1; });
EM_JS(char*, RecordFolderProblem, (), {
    const text = Module.p38Storage.reason || "IndexedDB is not available";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, CopyRecordFolder, (), { Module.p38Persist(); });
EM_JS(int, LastCopyFailed, (), { return Module.p38Storage.failed ? 1 : 0; });

// The SQLite store in the folder IndexedDB mirrors. A flush is copied at once (one copy at a
// time, a save during a copy copied again after it); a copy that failed (storage full) makes
// the next flush report failure, so no save is reported done that did not reach IndexedDB.
class IndexedDbStore final : public KeyValueStore {
  public:
    explicit IndexedDbStore(std::unique_ptr<SqliteKeyValueStore> file) : file_(std::move(file)) {}
    ~IndexedDbStore() override { Flush(); }

    bool HasKey(std::string_view key) const override { return file_->HasKey(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return file_->GetString(key);
    }
    using KeyValueStore::GetString;
    void SetString(std::string_view key, std::string_view value) override {
        file_->SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { file_->DeleteKey(key); }
    void DeleteAll() override { file_->DeleteAll(); }
    bool Flush() override {
        if (!file_->Flush()) return false;
        CopyRecordFolder();
        if (LastCopyFailed()) {
            Debugger::LogError("store: the last copy to IndexedDB failed (storage full?)");
            return false;
        }
        return true;
    }
    bool IsPersistent() const override { return file_->IsPersistent(); }

  private:
    std::unique_ptr<SqliteKeyValueStore> file_;
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenRecordStore(const std::filesystem::path& dataDir) {
    if (!RecordFolderUsable()) {
        char* why = RecordFolderProblem();
        Debugger::LogError(std::string("store: memory only for this session: ") + why);
        std::free(why);
        return SqliteKeyValueStore::MemoryOnly();
    }
    auto file = SqliteKeyValueStore::OpenInFolder(dataDir);
    if (file->IsPersistent())
        Debugger::Log("store: " + (dataDir / SqliteKeyValueStore::kFileName).string() +
                      ", copied to IndexedDB");
    return std::make_unique<IndexedDbStore>(std::move(file));
}

}  // namespace engine
