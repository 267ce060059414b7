#pragma once
// The placement of a node inside its parent's rectangle, as UI layouts describe it:
// anchors (fractions of the parent's rectangle), a pivot (fraction of the node's own
// rectangle), the pivot's offset from the anchor point, the size beyond the anchors' span,
// and a local scale and rotation (degrees about the screen axis, counter-clockwise).
//
// Coordinates have y up. A node's "local position" is its pivot in the parent's space (the
// parent's pivot is the origin); its "position" is the pivot in world space, which for the UI
// is screen pixels with the origin at the lower left. Root nodes are placed in screen space.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Node;

class RectTransform {
  public:
    explicit RectTransform(Node* node) : node_(node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise on screen

    // Copies the placement fields (not the node link).
    void CopyFrom(const RectTransform& other);

    // The node's own rectangle in its local space, relative to its pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The parent's rectangle in the parent's local space (the screen for a root).
    Rect ParentRect() const;

    // Sets the size, keeping the anchors (sizeDelta becomes what makes the rectangle `size`).
    void SetSize(Vector2 size);
    // Anchors at the parent's corners with zero offsets: the node fills its parent.
    void Stretch();
    // Edge offsets from the anchors (lower left and upper right), as layouts edit them.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);

    // World (screen) position of the pivot.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation (degrees) and scale (product of the local scales up the tree).
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    // Local point (in this node's space, pivot at origin) to world, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // World corners of the rectangle: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The bounding box of the world corners (screen pixels, y up).
    Rect ScreenRect() const;
    // Screen point of the rectangle's centre.
    Vector2 ScreenCenter() const;
    // Whether a screen point lies inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;

    Node* node() const { return node_; }

  private:
    Vector2 AnchorReference() const;  // where the pivot sits when anchoredPosition is zero

    Node* node_;
};

}  // namespace engine
