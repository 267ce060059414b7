#pragma once
// Interfaces a component implements to receive pointer events from the EventSystem. The
// event goes to the top-most raycast target under the pointer, or to the nearest ancestor
// that implements the interface. A drag begins when the pointer has moved the drag threshold
// (EventSystem::pixelDragThreshold) from where it went down.
//
//   class ChipDrag : public engine::Component, public engine::IDragHandler { ... };
#include "engine/input/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Down and up on the same object (a drag by another object cancels it).
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
