// The script command that fixes the next random draws (the next winning number of a spin).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/ScriptDriver.h"
#include "engine/core/Random.h"

namespace {

// The process id keeps runs side by side apart; a name used again in the same run overwrites its
// file.
std::string WriteScript(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("p38-script-" + std::to_string(::getpid()) + "-" + name + ".txt");
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before a caller opens the path.
    std::ofstream(path) << text;
    return path.string();
}

TEST(ScriptRandom, QueuesTheNextDrawsInOrder) {
    engine::GetRandom().Seed(5);
    std::string error;
    auto driver = engine::ScriptDriver::Load(WriteScript("ok", "random 17\nrandom 37\n"), error);
    ASSERT_TRUE(driver.has_value()) << error;
    // One call carries out both commands, so 17 and 37 are queued before the first draw. 37 is
    // also the top of the inclusive range.
    driver->BeforeFrame();
    EXPECT_EQ(engine::GetRandom().RangeInclusive(0, 37), 17);
    EXPECT_EQ(engine::GetRandom().RangeInclusive(0, 37), 37);
    EXPECT_EQ(engine::GetRandom().ForcedPending(), 0u);
}

TEST(ScriptRandom, ANumberIsRequired) {
    for (const char* bad : {"random\n", "random x\n", "random 1.5\n", "random 1 2\n"}) {
        std::string error;
        EXPECT_FALSE(engine::ScriptDriver::Load(WriteScript("bad", bad), error).has_value()) << bad;
        EXPECT_NE(error.find("bad arguments for \"random\""), std::string::npos) << error;
    }
}

}  // namespace
