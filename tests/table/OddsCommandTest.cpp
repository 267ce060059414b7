// p38-config odds over the shipped document, plain and as the build enciphers it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun OddsOf(const std::string& file) {
    const std::string command =
        std::string(std::getenv("P38_BUILD_DIR")) + "/p38-config odds '" + file + "' 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The line of one kind, from its name to the end of the line.
std::string LineOf(const std::string& out, const std::string& kind) {
    const size_t at = out.find("\n" + kind + " ");
    if (at == std::string::npos) return "";
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

TEST(OddsCommand, PrintsEveryKindOfTheShippedTable) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    const std::string files[] = {
        std::string(std::getenv("P38_SOURCE_DIR")) + "/assets/Data/config.xml",
        std::string(std::getenv("P38_ASSETS")) + "/Data/config"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const ToolRun run = OddsOf(file);
        ASSERT_EQ(run.status, 0);
        struct Case {
            const char* kind;
            const char* covered;  // "covered multiple" columns as printed
            const char* ret;
        };
        const Case cases[] = {
            {"straight", " 1        36", "36/38"},   {"split", " 2        18", "36/38"},
            {"street", " 3        12", "36/38"},     {"trio", " 3        12", "36/38"},
            {"top line", " 5         7", "35/38"},   {"corner", " 4         9", "36/38"},
            {"six line", " 6         6", "36/38"},   {"dozen", " 12         3", "36/38"},
            {"column", " 12         3", "36/38"},    {"half", " 18         2", "36/38"},
            {"red/black", " 18         2", "36/38"}, {"odd/even", " 18         2", "36/38"},
        };
        for (const Case& c : cases) {
            const std::string line = LineOf(run.out, c.kind);
            EXPECT_NE(line.find(c.covered), std::string::npos) << c.kind << ": " << line;
            EXPECT_NE(line.find(c.ret), std::string::npos) << c.kind << ": " << line;
        }
        EXPECT_NE(LineOf(run.out, "top line").find("5_0: 0 1 2 3 00"), std::string::npos);
    }
}

TEST(OddsCommand, AnUnreadableDocumentIsAUsageFailure) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    EXPECT_EQ(OddsOf("/nonexistent/config.xml").status, 2);
    EXPECT_EQ(OddsOf(std::string(std::getenv("P38_SOURCE_DIR")) + "/README.md").status, 2);
}

}  // namespace
