#pragma once
// A fresh world for the record and configuration tests: a virtual clock two hours east of UTC,
// a key/value store in a new temporary folder, and a capture of the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/codec/Uuid.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

class ShellDataTest : public ::testing::Test {
  public:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        clock_->SetUtcOffsetMinutes(120);
        engine::SetClock(clock_);
        folder_ = std::filesystem::temp_directory_path() / ("p38-shell-" + engine::NewUuidV4());
        std::filesystem::create_directories(folder_);
        OpenStore();
        engine::Debugger::SetStderr(false);
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log_.reset();
        engine::Debugger::SetStderr(true);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
        std::filesystem::remove_all(folder_);
    }

    // (Re)opens the store file, as a new launch would.
    void OpenStore() {
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_));
    }
    engine::KeyValueStore& Store() { return engine::GetKeyValueStore(); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A file of tests/shell/data (P38_TEST_DATA names it for test_shell; the record tests of
    // test_progress find it in the sources, P38_SOURCE_DIR).
    static std::string TestData(const std::string& name) {
        const char* dir = std::getenv("P38_TEST_DATA");
        std::filesystem::path data = dir ? std::filesystem::path(dir)
                                         : std::filesystem::path(__FILE__).parent_path() / "data";
        if (const char* source = std::getenv("P38_SOURCE_DIR");
            source && !std::filesystem::exists(data / name))
            data = std::filesystem::path(source) / "tests/shell/data";
        return ReadFile(data / name);
    }
    // The valid fixture configuration.
    static std::string FixtureConfigXml() { return TestData("config.xml"); }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::LogCapture> log_;
};
