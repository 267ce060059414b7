#pragma once
// Turns the pointer into UI events: the top-most raycast target under the pointer gets the
// press (or the nearest ancestor with a handler, see PointerHandlers.h); moving the drag
// threshold from the press point starts a drag on the nearest object with a drag handler; a
// release on the pressed object is a click. Buttons and toggles select themselves on press;
// a press anywhere else clears the selection.
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Node;

class EventSystem {
  public:
    // Pixels the pointer must move from the press before a drag begins.
    static inline int pixelDragThreshold = 10;

    static Node* currentSelectedGameObject();
    static void SetSelectedGameObject(Node* node);
    // Whether a UI raycast target is under the pointer now.
    static bool IsPointerOverGameObject();
    // The pointer as the handlers last saw it.
    static const PointerEventData& pointer();

    // Main loop: one applied pointer event (see Input::BeginFrame).
    static void Process(const Input::PointerEvent& e);
    // Forgets the press, drag and selection (tests; scene changes keep them).
    static void Reset();

    // The top-most raycast target under a screen point, or null. The UI sits above input and
    // installs its hit test here when the program starts (UiPass.cpp); until then nothing is
    // under the pointer. A plain pointer, so it is set before any dynamic initialiser runs.
    using HitTest = Node* (*)(Vector2 screen);
    static inline HitTest hitTest = nullptr;
};

}  // namespace engine
