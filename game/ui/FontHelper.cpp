/*
 * Sets the label's font from its style, on waking and again on start, and checks each font path
 * once through the shared FontDic.
 */
#include "game/ui/FontHelper.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"

namespace game {

P38_REGISTER_COMPONENT(FontHelper);

void FontHelper::Init() {
    lb = GetComponent<engine::Text>();
}

void FontHelper::Refresh() {
    if (!lb) Init();
    const std::string path = FontPath(style);
    if (!FontDic.count(path)) {
        const auto file = engine::Resources::Locate(path, {});
        if (!file) engine::Debugger::LogError("Font not found: " + path);
        // A missing font is stored as an empty string, so later labels find the entry and log
        // nothing.
        FontDic[path] = file.value_or("");
    }
    if (lb) lb->font = path;
}

void FontHelper::Awake() {
    Init();
    Refresh();
}

void FontHelper::Start() {
    Init();
    Refresh();
}

void FontHelper::Fields(engine::FieldTable& f) {
    f.Add("style", &FontHelper::style);
}

}  // namespace game
