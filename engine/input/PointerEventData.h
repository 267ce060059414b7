#pragma once
// What a pointer handler is told: where the pointer is (screen pixels, origin lower left,
// y up), where it went down, the move since the last event, and which objects the event
// system has picked for the press and the drag.
#include "engine/core/Vector2.h"

namespace engine {

class Node;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Node* pointerPress = nullptr;           // the object that received the press (click target)
    Node* pointerDrag = nullptr;            // the object that receives drag events
    Node* pointerCurrentRaycast = nullptr;  // the UI object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
