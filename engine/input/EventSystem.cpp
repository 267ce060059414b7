/*
 * Turns each applied pointer event into calls on node components, with one gesture's state kept in
 * a single static record. A press picks two nodes by walking up from the hit-test result, one for
 * press and click and one for dragging, and later events go to those picks wherever the pointer is
 * by then. Moves and releases without a held press reach no handler.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
namespace {

// The nodes are held weakly, so a gesture does not keep them alive and get() can give null. The
// raw pointerPress and pointerDrag in data are refreshed from here on every event.
struct EventState {
    PointerEventData data;
    Weak<Node> press, drag, selected;
    bool held = false;
};

EventState& S() {
    static EventState s;
    return s;
}

template <class I>
I* HandlerOn(Node* n, Component** owner = nullptr) {
    if (!n || !n->activeInHierarchy()) return nullptr;
    for (const auto& c : n->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) {
            if (owner) *owner = c.get();
            return h;
        }
    }
    return nullptr;
}

template <class I>
Node* HandlerNode(Node* from) {
    for (Node* n = from; n; n = n->parent()) {
        if (HandlerOn<I>(n)) return n;
    }
    return nullptr;
}

// Calls `fn` on every enabled component of `n` implementing I.
template <class I, class F>
void Send(Node* n, const char* what, F fn) {
    if (!n || !n->activeInHierarchy()) return;
    // Copied first because a handler may add components to the node mid-loop. Enabled state is
    // checked again before each call, since an earlier handler may have changed it.
    std::vector<Component*> comps;
    for (const auto& c : n->components())
        comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) World::Guard(c, what, [&] { fn(*h); });
    }
}

Node* UiUnder(Vector2 p) {
    return EventSystem::hitTest ? EventSystem::hitTest(p) : nullptr;
}

}  // namespace

Node* EventSystem::currentSelectedGameObject() {
    Node* n = S().selected.get();
    return n && !n->destroyed() ? n : nullptr;
}

void EventSystem::SetSelectedGameObject(Node* node) {
    S().selected = Weak<Node>(node);
}

bool EventSystem::IsPointerOverGameObject() {
    return UiUnder(S().data.position) != nullptr;
}

const PointerEventData& EventSystem::pointer() {
    return S().data;
}

void EventSystem::Process(const Input::PointerEvent& e) {
    auto& s = S();
    PointerEventData& d = s.data;
    d.delta = e.position - d.position;
    d.position = e.position;
    d.pointerPress = s.press.get();
    d.pointerDrag = s.drag.get();

    switch (e.kind) {
        case Input::PointerEvent::Kind::Down: {
            d = PointerEventData{};
            d.position = d.pressPosition = e.position;
            Node* over = UiUnder(e.position);
            d.pointerCurrentRaycast = over;
            Node* pressed = HandlerNode<IPointerDownHandler>(over);
            // Nothing selectable was pressed: the selection clears (a button sets it again
            // in its own press handler).
            SetSelectedGameObject(nullptr);
            if (pressed) {
                d.pointerPress = pressed;
                Send<IPointerDownHandler>(pressed, "OnPointerDown",
                                          [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            } else {
                pressed = HandlerNode<IPointerClickHandler>(over);
            }
            // A node with only a click handler is remembered without a down call. Null is stored
            // when neither handler is found; a drag can still follow.
            s.press = Weak<Node>(pressed);
            s.drag = Weak<Node>(HandlerNode<IDragHandler>(over));
            d.pointerPress = pressed;
            d.pointerDrag = s.drag.get();
            d.eligibleForClick = true;
            s.held = true;
            break;
        }
        case Input::PointerEvent::Kind::Move: {
            if (!s.held) break;
            d.pointerCurrentRaycast = UiUnder(e.position);
            Node* drag = s.drag.get();
            // With a threshold of 10, a press at (100, 100) and a move to (106, 108) is a distance
            // of exactly 10 and starts the drag.
            if (drag && !d.dragging &&
                Vector2::Distance(e.position, d.pressPosition) >=
                    static_cast<float>(pixelDragThreshold)) {
                d.dragging = true;
                Send<IBeginDragHandler>(drag, "OnBeginDrag",
                                        [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                Node* press = s.press.get();
                // Another node takes over the gesture: the pressed one gets its up call now, and
                // clearing press means no second one at release and no click. A node in both roles
                // stays pressed and can still be clicked.
                if (press && press != drag) {
                    Send<IPointerUpHandler>(press, "OnPointerUp",
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                    d.eligibleForClick = false;
                    s.press = Weak<Node>();
                    d.pointerPress = nullptr;
                }
            }
            // The move that begins a drag also sends OnDrag. The reference is read again because
            // OnBeginDrag may have destroyed the node.
            if (d.dragging && s.drag.get()) {
                Send<IDragHandler>(s.drag.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
            }
            break;
        }
        case Input::PointerEvent::Kind::Up: {
            if (!s.held) break;
            s.held = false;
            Node* over = UiUnder(e.position);
            d.pointerCurrentRaycast = over;
            Node* press = s.press.get();
            if (press) {
                Send<IPointerUpHandler>(press, "OnPointerUp",
                                        [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                // The release point is resolved like the press was, so releasing over a different
                // child of the same button still clicks it.
                if (d.eligibleForClick && HandlerNode<IPointerClickHandler>(over) == press) {
                    Send<IPointerClickHandler>(
                        press, "OnPointerClick",
                        [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
                }
            }
            // Runs after up and click, with dragging still true, so those handlers can tell that
            // the release ends a drag.
            if (d.dragging && s.drag.get()) {
                Send<IEndDragHandler>(s.drag.get(), "OnEndDrag",
                                      [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            }
            d.dragging = false;
            d.eligibleForClick = false;
            s.press = Weak<Node>();
            s.drag = Weak<Node>();
            d.pointerPress = d.pointerDrag = nullptr;
            break;
        }
    }
}

void EventSystem::Reset() {
    S() = EventState{};
}

}  // namespace engine
