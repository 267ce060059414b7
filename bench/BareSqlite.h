#pragma once
// The floor SQLite sets for the store's durable writes, for the benchmarks' baselines: the
// store's schema and pragmas (WAL, synchronous=FULL, the small log) and INSERT OR REPLACE +
// COMMIT, with nothing of ours in between.
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/store/SqliteKeyValueStore.h"

class BareSqlite {
  public:
    explicit BareSqlite(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(
            db_,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
            "WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        for (const char* sql : {engine::SqliteKeyValueStore::kWalCheckpointPragma,
                                engine::SqliteKeyValueStore::kWalSizePragma})
            sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1,
                           &insert_, nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void Write(std::string_view key, std::string_view value) { Write({{key, value}}); }
    // The values in one commit.
    void Write(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [key, value] : values) {
            sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert_, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_STATIC);
            sqlite3_step(insert_);
            sqlite3_reset(insert_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};
