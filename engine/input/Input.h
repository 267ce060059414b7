#pragma once
// The pointer and keys as the game polls them each frame, like a mouse: button 0 is the
// primary pointer (mouse button or the first touch). Positions are screen pixels with the
// origin at the lower left and y up. The platform (window events) or the script driver queues
// events; the main loop applies them at the start of the frame, at most one press or release
// per frame so that a quick tap is seen as held for one frame, and nothing after a release
// (the frame's position is where the pointer was let go). Typed text (a text field with
// the focus asks for it with SetTextInput) arrives the same way, a frame's worth at a time.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Escape is the back key; Backspace and Return edit typed text.
enum class KeyCode { Escape, Backspace, Return };

class Input {
  public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Where button 0 last went down. In the frame of the press it may differ from
    // mousePosition: a finger that moved on before the frame began (a quick flick, a slow
    // frame) has its moves applied in that frame too.
    static Vector3 pressPosition();
    static bool GetKeyDown(KeyCode key);
    // The text typed since the last frame (UTF-8; empty most frames).
    static const std::string& inputString();
    // A text field wants typed text (true while one has the focus): the window shows the
    // on-screen keyboard and sends text events.
    static void SetTextInput(bool on);
    static bool textInput();
    // The field with the focus edits through the platform's own text box where there is one
    // (the browser's editable element: its on-screen keyboard, composition and paste). Each
    // frame the field tells it its text as kept and its place on the screen; the box's whole
    // text comes back in the frame after it changed (editedText), numbered so the box knows
    // when the field has taken what it sent (editedSequence).
    struct TextBox {
        std::string text;
        Vector2 min, max;  // screen pixels, y up
    };
    static void SetTextBox(const TextBox& box);
    static const TextBox& textBox();
    static void QueueEditedText(const std::string& whole, int sequence);
    static const std::string* editedText();  // null in a frame without an edit
    static int editedSequence();
    // Where a tap gives a text field the focus (the field, a button that opens one for
    // editing), in screen pixels, gathered by this frame's updates: the browser's text box
    // takes the focus within that tap's own event, as a phone's keyboard asks (iOS opens it
    // for no focus given later, from the game's frame).
    static void AddTypingTarget(const Rect& screen);
    static const std::vector<Rect>& typingTargets();
    // True while the pointer is held or touching.
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }

    // Queued by the platform / driver. Positions off the screen are ignored (a press or move
    // there changes nothing; a release there releases at the last position on screen).
    static void QueuePointerDown(Vector2 screen);
    static void QueuePointerMove(Vector2 screen);
    static void QueuePointerUp(Vector2 screen);
    static void QueueKeyDown(KeyCode key);
    static void QueueText(const std::string& utf8);

    // Main loop, frame start: clears last frame's edges and applies queued events. The event
    // system is then told about each applied pointer event.
    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        Vector2 position;
    };
    static void BeginFrame(std::deque<PointerEvent>& applied);
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
