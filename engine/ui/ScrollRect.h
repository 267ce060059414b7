#pragma once
// A scroll view: dragging inside it moves `content` horizontally and/or vertically, kept
// inside the view along the axes that scroll (on the other it stays where its layout put it);
// it glides on after a flick and slows down. The view is the content's
// parent: this node, or a viewport child of it (give the viewport a RectMask). With `clip`
// this node clips what is drawn and hit below it to its own rectangle.
// normalizedPosition: (0, 1) is the top-left of the content in view, (1, 0) the bottom-right.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class ScrollRect : public Component,
                   public LayoutController,
                   public Clipper,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Node* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool clip = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) {
        SetNormalizedPosition({x, normalizedPosition().y});
    }

    bool clips() const override { return clip; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void DoLayout(int phase) override {
        if (phase == 1) Clamp();
    }

    static void Fields(FieldTable& f);

  private:
    // Content offset range (anchored position) that keeps the content covering the view.
    void Range(Vector2& lo, Vector2& hi) const;
    void Clamp();
    Vector2 ToLocal(Vector2 screenDelta) const;

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 lastDragDelta_;
};

}  // namespace engine
