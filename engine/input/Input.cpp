/*
 * Collects pointer, key and text input as it arrives and publishes it as one frame's state for
 * polling code. The Queue methods write to pending fields of the single InputState behind S(), and
 * BeginFrame moves those into the fields the getters read, while SetTextInput and SetTextBox take
 * effect at once. BeginFrame has to run once per frame before anything polls, otherwise new input
 * stays unseen and last frame's edges linger.
 */
#include "engine/input/Input.h"

#include "engine/core/Screen.h"

#include <vector>

namespace engine {
namespace {

struct InputState {
    std::deque<Input::PointerEvent> queue;
    std::vector<KeyCode> keyQueue;
    std::string textQueue, typed;
    Input::TextBox box;
    std::vector<Rect> typingTargets;
    std::optional<std::string> editQueue, edited;
    int editQueueSequence = 0, editedSequence = 0;
    bool held = false, down = false, up = false, textInput = false;
    // Indexed directly by the KeyCode value, so adding a key to the enum needs a larger array
    // here.
    bool keys[3] = {false, false, false};  // by KeyCode, down this frame
    Vector2 position;
    Vector2 pressed;
};

InputState& S() {
    static InputState s;
    return s;
}

// The upper bounds are exclusive: at a width of 100, x = 99.5 is inside and x = 100 is outside.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width) &&
           p.y < static_cast<float>(Screen::height);
}

}  // namespace

bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
Vector3 Input::mousePosition() {
    return S().position;
}
Vector3 Input::pressPosition() {
    return S().pressed;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keys[static_cast<int>(key)];
}
const std::string& Input::inputString() {
    return S().typed;
}
void Input::SetTextInput(bool on) {
    S().textInput = on;
}
bool Input::textInput() {
    return S().textInput;
}
void Input::QueueText(const std::string& utf8) {
    S().textQueue += utf8;
}
void Input::SetTextBox(const TextBox& box) {
    S().box = box;
}
const Input::TextBox& Input::textBox() {
    return S().box;
}
void Input::QueueEditedText(const std::string& whole, int sequence) {
    S().editQueue = whole;  // the box's latest whole text replaces an older one not yet taken
    S().editQueueSequence = sequence;
}
const std::string* Input::editedText() {
    return S().edited ? &*S().edited : nullptr;
}
int Input::editedSequence() {
    return S().editedSequence;
}

void Input::QueuePointerDown(Vector2 p) {
    if (OnScreen(p)) S().queue.push_back({PointerEvent::Kind::Down, p});
}
void Input::QueuePointerMove(Vector2 p) {
    if (OnScreen(p)) S().queue.push_back({PointerEvent::Kind::Move, p});
}
void Input::QueuePointerUp(Vector2 p) {
    // Queued even from off the screen, or a press dragged past the edge would stay held.
    S().queue.push_back({PointerEvent::Kind::Up, p});
}
void Input::QueueKeyDown(KeyCode key) {
    S().keyQueue.push_back(key);
}

void Input::AddTypingTarget(const Rect& screen) {
    S().typingTargets.push_back(screen);
}

const std::vector<Rect>& Input::typingTargets() {
    return S().typingTargets;
}

// Queued Down, Move, Up, Move take three frames: the first applies Down and Move and stops at Up,
// the second applies Up alone, the third applies the last Move.
void Input::BeginFrame(std::deque<PointerEvent>& applied) {
    auto& s = S();
    s.typingTargets.clear();  // gathered again by this frame's updates
    s.down = s.up = false;
    for (bool& k : s.keys)
        k = false;
    for (KeyCode k : s.keyQueue)
        s.keys[static_cast<int>(k)] = true;
    s.keyQueue.clear();
    s.typed = std::move(s.textQueue);
    s.textQueue.clear();
    s.edited = std::move(s.editQueue);
    // A moved-from optional still holds a value, so without the reset the edit would be reported
    // again next frame.
    s.editQueue.reset();
    if (s.edited) s.editedSequence = s.editQueueSequence;
    applied.clear();
    bool edge = false;
    while (!s.queue.empty()) {
        PointerEvent e = s.queue.front();
        const bool isEdge = e.kind != PointerEvent::Kind::Move;
        if (isEdge && edge) break;  // one press or release per frame; the rest waits
        s.queue.pop_front();
        if (e.kind == PointerEvent::Kind::Down) {
            if (s.held) continue;  // a second finger: ignored
            s.held = s.down = true;
            s.pressed = e.position;
            edge = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            // A release with no press held, as after a press dropped for being off the screen, is
            // discarded without using up the frame's one edge.
            if (!s.held) continue;
            if (!OnScreen(e.position)) e.position = s.position;
            s.held = false;
            s.up = true;
            edge = true;
        }
        s.position = e.position;
        applied.push_back(e);
        // What follows a release is the pointer's next travel (a mouse moving on to its next
        // click): it waits, so this frame's position is where the pointer was let go.
        if (e.kind == PointerEvent::Kind::Up) break;
    }
}

void Input::Reset() {
    S() = InputState{};
}

}  // namespace engine
