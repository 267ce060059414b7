// The page's hide and show (web/page.js calls this on visibilitychange, pagehide and pageshow):
// a hidden page gets no frames and may be discarded without another word, so it pauses the
// game and saves at once. The page also says when a late asset has been written in place.
#include <emscripten/emscripten.h>

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/store/KeyValueStore.h"

extern "C" EMSCRIPTEN_KEEPALIVE void p38_page_hidden(int hidden) {
    engine::App::SetPaused(hidden != 0);
    if (hidden && !engine::GetKeyValueStore().Flush())
        engine::Debugger::Warn("page hidden: the save did not reach IndexedDB");
}

// `path` (relative to the assets folder) has been written by the page: see LateAssets.
extern "C" EMSCRIPTEN_KEEPALIVE void p38_asset_arrived(const char* path) {
    engine::LateAssets::Arrived(path);
}
