#pragma once
// Tweens of a node's RectTransform, DOTween style. Each returns a Tween whose target is the
// node, so KillTarget(node) stops them and destroying the node kills them (the app's delete
// hook); a tween also stops touching a node that is gone. Like every tween they start at the
// next TweenManager::Step from wherever the node is then.
//
//   engine::Scale(chip, 1.2f, 0.3f).SetEase(engine::Ease::OutBack).SetLoops(2, LoopType::Yoyo);
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// The pivot to a world (screen) position.
Tween Move(Node* node, Vector3 world, float duration);
// The pivot to a position in the parent's space.
Tween LocalMove(Node* node, Vector3 local, float duration);
// anchoredPosition to `anchored`.
Tween AnchoredMove(Node* node, Vector2 anchored, float duration);
// One axis only, leaving the other free for other tweens or code.
Tween MoveX(Node* node, float x, float duration);
Tween MoveY(Node* node, float y, float duration);
Tween LocalMoveX(Node* node, float x, float duration);
Tween LocalMoveY(Node* node, float y, float duration);
Tween AnchoredMoveX(Node* node, float x, float duration);
Tween AnchoredMoveY(Node* node, float y, float duration);
// Along `points` (world positions, or local ones with `local`), starting from where the node
// is (a first point equal to that start is harmless); at an even speed over the whole path.
// CatmullRom curves through every point.
Tween PathMove(Node* node, std::vector<Vector3> points, float duration,
               PathType type = PathType::Linear, bool local = false);
// Local rotation (degrees, counter-clockwise) to `degrees`, turning through the difference
// as given (a 360 difference is a full turn).
Tween LocalRotate(Node* node, float degrees, float duration);
// World rotation to `degrees`.
Tween Rotate(Node* node, float degrees, float duration);
// Shakes the rotation by up to `punchDegrees` around where it is and comes back to it:
// `vibrato` swings, each side at `elasticity` (0..1) of the other.
Tween PunchRotation(Node* node, float punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween Scale(Node* node, Vector3 scale, float duration);
Tween Scale(Node* node, float uniform, float duration);

// Stops every tween of `node` (`complete`: each jumps to its end first). Returns how many.
int KillTweens(const Node* node, bool complete = false);

}  // namespace engine
