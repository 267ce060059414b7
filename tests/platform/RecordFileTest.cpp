// The record file as SQLite keeps it, read and written by whichever SQLite this build carries:
// the desktop's, or the browser build's own cut-down one (tests/node runs this there), which
// takes over the file the earlier browser builds kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteKeyValueStore;

fs::path RecordFixture() {
    const char* dir = std::getenv("P38_TEST_DATA");
    return fs::path(dir ? dir : "tests/platform/data") / "record.sqlite3";
}

// What tests/platform/data/make_record_file.py wrote.
std::string FixtureValue(int i) {
    std::string one = "筹码" + std::to_string(i) + " é ";
    std::string value;
    for (int n = 0; n < i % 7 + 1; ++n)
        value += one;
    return value;
}
std::string FixtureKey(int i) {
    std::string digits = std::to_string(i);
    return "k" + std::string(3 - digits.size(), '0') + digits;
}
std::string LongValue() {
    std::string value;
    for (int n = 0; n < 3000; ++n)
        value += "e\xcc\x81";  // e + combining acute
    return value;
}

TEST(RecordFile, AFileTheDesktopsSqliteWroteReadsWholeAndTakesNewSavesAcrossAReopen) {
    p38test::TempFolder folder;
    const fs::path file = folder / SqliteKeyValueStore::kFileName;
    fs::copy_file(RecordFixture(), file);
    {
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_EQ(store->GetState(), SqliteKeyValueStore::State::Persistent);
        ASSERT_EQ(store->Keys().size(), 201u);
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(store->GetString(FixtureKey(i)), FixtureValue(i));
        EXPECT_EQ(store->GetString("long"), LongValue());
        store->SetString("k007", "changed");
        store->DeleteKey("k008");
        store->SetString("new", LongValue() + "!");
        ASSERT_TRUE(store->Flush());
    }
    auto again = SqliteKeyValueStore::Open(file);
    ASSERT_EQ(again->GetState(), SqliteKeyValueStore::State::Persistent);
    EXPECT_EQ(again->Keys().size(), 201u);
    EXPECT_EQ(again->GetString("k007"), "changed");
    EXPECT_FALSE(again->HasKey("k008"));
    EXPECT_EQ(again->GetString("new"), LongValue() + "!");
    EXPECT_EQ(again->GetString("k199"), FixtureValue(199));
    EXPECT_TRUE(again->DamagedFileMovedTo().empty());
}

}  // namespace
