#include "engine/app/TextBox.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The page's editable element (web/text-box.js).
EM_JS(void, ShowTextBox, (const char* text, int taken, float x, float y, float w, float h),
      { window.P38TextBox.show(UTF8ToString(text), taken, x, y, w, h); });
EM_JS(void, HideTextBox, (), { window.P38TextBox.hide(); });
// x, y, w, h of each target, in the canvas's pixels, y up.
EM_JS(void, SetTypingTargets, (const float* xywh, int count), {
    window.P38TextBox.targets(Array.from(HEAPF32.subarray(xywh >> 2, (xywh >> 2) + 4 * count)));
});

// The page is told the typing targets when they change (the canvas resized, a dialog opened).
void SyncTypingTargets() {
    static std::vector<float> told;
    std::vector<float> now;
    for (const Rect& r : Input::typingTargets())
        now.insert(now.end(), {r.x, r.y, r.width, r.height});
    if (now == told) return;
    told = std::move(now);
    SetTypingTargets(told.data(), static_cast<int>(told.size() / 4));
}

}  // namespace

void SyncTextBox() {
    // SDL's own text events would come from the page's keys a second time.
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    SyncTypingTargets();
    if (!Input::textInput()) {
        HideTextBox();
        return;
    }
    const Input::TextBox& box = Input::textBox();
    ShowTextBox(box.text.c_str(), Input::editedSequence(), box.min.x, box.min.y,
                box.max.x - box.min.x, box.max.y - box.min.y);
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void p38_text_edited(const char* text, int sequence) {
    engine::Input::QueueEditedText(text ? text : "", sequence);
}

EMSCRIPTEN_KEEPALIVE void p38_text_return() {
    engine::Input::QueueKeyDown(engine::KeyCode::Return);
}

}  // extern "C"
