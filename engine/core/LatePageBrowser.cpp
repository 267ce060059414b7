#include <emscripten/emscripten.h>

#include "engine/core/LatePage.h"

namespace engine {
namespace {

// web/page.js: Module.p38Late.want fetches the file (once) and announces it when written.
EM_JS(int, AskPage, (const char* path), {
    const late = Module['p38Late'];
    return late && late.want && late.want(UTF8ToString(path)) ? 1 : 0;
});

EM_JS(void, CallFirstScreenShown, (), {
    if (Module.p38FirstScreenShown) Module.p38FirstScreenShown();
});

}  // namespace

bool FetchOnDemand(const std::string& path) {
    return AskPage(path.c_str()) != 0;
}

void TellPageFirstScreenShown() {
    CallFirstScreenShown();
}

}  // namespace engine
