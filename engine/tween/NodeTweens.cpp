/*
 * Builds tweens that move, rotate and scale a node through its rect, and ends them by node. Most
 * builders hand NodeTween a getter and a setter for one value. PathMove and PunchRotation instead
 * tween a progress from 0 to 1 and work out the position or angle from it in the setter, using
 * state their getter stored. Each tween holds its node weakly and names it as its target, which is
 * what KillTweens goes by.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/core/Weak.h"

namespace engine {
namespace {

// A tween of one RectTransform value, read and written through a link that goes null when
// the node is deleted.
template <class T, class Get, class Set>
Tween NodeTween(Node* node, T end, float duration, Get get, Set set) {
    // The callbacks capture this link and not the raw pointer, so a tween that outlives its node
    // does nothing instead of touching freed memory. The value read into start below is just the
    // getter's answer for when the node is gone; a null node leaves it value-initialized.
    Weak<Node> weak(node);
    T start{};
    if (node) start = get(*node);
    auto tween = To<T>(
        [weak, start, get] {
            Node* n = weak.get();
            return n ? get(*n) : start;
        },
        [weak, set](const T& v) {
            if (Node* n = weak.get()) set(*n, v);
        },
        end, duration);
    tween.SetTarget(node);
    return tween;
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them. The
// weights are written doubled, hence the final 0.5.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// A path through its points, walked at an even speed: each segment's share of the time is
// its share of the length.
class Path {
  public:
    // lengths_ holds the distance from the start to each point, so it begins with 0 and never
    // decreases. A straight segment needs one sample; a curved one is measured as 16 short chords,
    // which comes out slightly under its true length. Segment is already called here, so points_
    // and type_ must be set first, and i + 1 < size() keeps an empty list from wrapping around.
    Path(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type) {
        lengths_.push_back(0);
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            float length = 0;
            Vector3 previous = points_[i];
            const int samples = type_ == PathType::Linear ? 1 : 16;
            for (int s = 1; s <= samples; ++s) {
                const Vector3 p = Segment(i, static_cast<float>(s) / samples);
                length += Vector3::Distance(previous, p);
                previous = p;
            }
            lengths_.push_back(lengths_.back() + length);
        }
    }

    // Any t outside 0..1 holds on an end point, so an overshooting ease cannot leave the path.
    Vector3 At(float t) const {
        if (points_.empty()) return {};
        if (points_.size() == 1 || t <= 0) return points_.front();
        if (t >= 1) return points_.back();
        const float total = lengths_.back();
        // All points coincide, so there is no length to divide by.
        if (total <= 0) return points_.back();
        const float d = t * total;
        std::size_t i = 0;
        // Finds the segment that holds distance d; the i + 2 bound keeps i + 1 a valid index. With
        // lengths_ 0, 30, 100 and t = 0.5, d is 50, so i becomes 1 and the local t is (50 - 30) /
        // 70, about 0.29.
        while (i + 2 < lengths_.size() && lengths_[i + 1] < d)
            ++i;
        const float span = lengths_[i + 1] - lengths_[i];
        // On a curve this share is the spline's own parameter, not an exact distance along it. A
        // segment of no length counts as finished, which avoids dividing by zero.
        return Segment(i, span > 0 ? (d - lengths_[i]) / span : 1);
    }

  private:
    // Needs i + 1 to be a valid point. The first and last segments lack an outer neighbour, so
    // their own end point stands in for it.
    Vector3 Segment(std::size_t i, float t) const {
        const Vector3& a = points_[i];
        const Vector3& b = points_[i + 1];
        if (type_ == PathType::Linear) return Vector3::Lerp(a, b, t);
        const Vector3& before = i == 0 ? a : points_[i - 1];
        const Vector3& after = i + 2 < points_.size() ? points_[i + 2] : b;
        return CatmullRom(before, a, b, after, t);
    }

    std::vector<Vector3> points_;
    PathType type_;
    std::vector<float> lengths_;
};

}  // namespace

Tween Move(Node* node, Vector3 world, float duration) {
    return NodeTween<Vector3>(
        node, world, duration, [](Node& n) { return n.rect().position(); },
        [](Node& n, const Vector3& v) { n.rect().SetPosition(v); });
}

Tween LocalMove(Node* node, Vector3 local, float duration) {
    return NodeTween<Vector3>(
        node, local, duration, [](Node& n) { return n.rect().localPosition(); },
        [](Node& n, const Vector3& v) { n.rect().SetLocalPosition(v); });
}

Tween AnchoredMove(Node* node, Vector2 anchored, float duration) {
    return NodeTween<Vector2>(
        node, anchored, duration, [](Node& n) { return n.rect().anchoredPosition; },
        [](Node& n, const Vector2& v) { n.rect().anchoredPosition = v; });
}

// The setter reads the position afresh and replaces one axis, so a MoveX and a MoveY can run on
// the same node without undoing each other. The other single-axis moves keep to this too.
Tween MoveX(Node* node, float x, float duration) {
    return NodeTween<float>(
        node, x, duration, [](Node& n) { return n.rect().position().x; },
        [](Node& n, const float& v) {
            Vector3 p = n.rect().position();
            p.x = v;
            n.rect().SetPosition(p);
        });
}

Tween MoveY(Node* node, float y, float duration) {
    return NodeTween<float>(
        node, y, duration, [](Node& n) { return n.rect().position().y; },
        [](Node& n, const float& v) {
            Vector3 p = n.rect().position();
            p.y = v;
            n.rect().SetPosition(p);
        });
}

Tween LocalMoveX(Node* node, float x, float duration) {
    return NodeTween<float>(
        node, x, duration, [](Node& n) { return n.rect().localPosition().x; },
        [](Node& n, const float& v) {
            Vector3 p = n.rect().localPosition();
            p.x = v;
            n.rect().SetLocalPosition(p);
        });
}

Tween LocalMoveY(Node* node, float y, float duration) {
    return NodeTween<float>(
        node, y, duration, [](Node& n) { return n.rect().localPosition().y; },
        [](Node& n, const float& v) {
            Vector3 p = n.rect().localPosition();
            p.y = v;
            n.rect().SetLocalPosition(p);
        });
}

Tween AnchoredMoveX(Node* node, float x, float duration) {
    return NodeTween<float>(
        node, x, duration, [](Node& n) { return n.rect().anchoredPosition.x; },
        [](Node& n, const float& v) { n.rect().anchoredPosition.x = v; });
}

Tween AnchoredMoveY(Node* node, float y, float duration) {
    return NodeTween<float>(
        node, y, duration, [](Node& n) { return n.rect().anchoredPosition.y; },
        [](Node& n, const float& v) { n.rect().anchoredPosition.y = v; });
}

Tween PathMove(Node* node, std::vector<Vector3> points, float duration, PathType type, bool local) {
    // The path is laid when the tween starts, from where the node is at that moment.
    auto path = std::make_shared<std::unique_ptr<Path>>();
    // Shared with the getter and copied from there, not moved, so reading the start again lays a
    // new path from the same points.
    auto waypoints = std::make_shared<std::vector<Vector3>>(std::move(points));
    Weak<Node> weak(node);
    auto tween = To<float>(
        [weak, path, waypoints, type, local] {
            // The node's current position becomes the first point, in the same space the setter
            // writes. With no waypoints the path is that single point and the node stays put.
            std::vector<Vector3> all;
            if (Node* n = weak.get()) {
                all.push_back(local ? n->rect().localPosition() : n->rect().position());
            }
            all.insert(all.end(), waypoints->begin(), waypoints->end());
            *path = std::make_unique<Path>(std::move(all), type);
            return 0.f;
        },
        [weak, path, local](const float& t) {
            Node* n = weak.get();
            // The slot stays null until the getter has run, so a set before that is ignored.
            if (n == nullptr || *path == nullptr) return;
            const Vector3 p = (*path)->At(t);
            if (local) {
                n->rect().SetLocalPosition(p);
            } else {
                n->rect().SetPosition(p);
            }
        },
        1.f, duration);
    tween.SetTarget(node);
    return tween;
}

// The angle tweens as a plain number: going from 350 to 10 it counts down through 180 and does not
// cross 360.
Tween LocalRotate(Node* node, float degrees, float duration) {
    return NodeTween<float>(
        node, degrees, duration, [](Node& n) { return n.rect().localRotation; },
        [](Node& n, const float& v) { n.rect().localRotation = v; });
}

Tween Rotate(Node* node, float degrees, float duration) {
    return NodeTween<float>(
        node, degrees, duration, [](Node& n) { return n.rect().rotation(); },
        [](Node& n, const float& v) { n.rect().SetRotation(v); });
}

Tween PunchRotation(Node* node, float punchDegrees, float duration, int vibrato, float elasticity) {
    auto base = std::make_shared<float>(node ? node->rect().localRotation : 0.f);
    Weak<Node> weak(node);
    // Counts half waves of the sine, alternating sides; a vibrato below 1 still gives one swing.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    auto tween = To<float>(
        [weak, base] {
            // Takes the resting angle again when the start is read, as the node may have turned
            // since the tween was built.
            if (Node* n = weak.get()) *base = n->rect().localRotation;
            return 0.f;
        },
        [weak, base, punchDegrees, swings, elasticity](const float& t) {
            Node* n = weak.get();
            if (n == nullptr) return;
            // Swings that shrink to nothing by the end: back exactly where it started.
            float s = std::sin(t * swings * std::numbers::pi_v<float>);
            // Elasticity scales just the swings away from the punch: 0 removes them, 1 keeps them
            // full. With a punch of 30, vibrato 2 and elasticity 0.5, t = 0.25 adds 30 * 0.75 =
            // 22.5 degrees and t = 0.75 adds 30 * 0.25 * -0.5 = -3.75.
            if (s < 0) s *= elasticity;
            n->rect().localRotation = t >= 1 ? *base : *base + punchDegrees * (1 - t) * s;
        },
        1.f, duration);
    // The fading is already in the formula, so progress runs evenly; a curved ease would bunch the
    // swings together.
    tween.SetEase(Ease::Linear).SetTarget(node);
    return tween;
}

Tween Scale(Node* node, Vector3 scale, float duration) {
    return NodeTween<Vector3>(
        node, scale, duration, [](Node& n) { return n.rect().localScale; },
        [](Node& n, const Vector3& v) { n.rect().localScale = v; });
}

Tween Scale(Node* node, float uniform, float duration) {
    return Scale(node, Vector3{uniform, uniform, uniform}, duration);
}

// Reaches the tweens built here because each one calls SetTarget with its node; a new builder that
// skips that call would not be found by node.
int KillTweens(const Node* node, bool complete) {
    return TweenManager::Instance().KillTarget(node, complete);
}

}  // namespace engine
