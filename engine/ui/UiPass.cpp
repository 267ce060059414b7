/*
 * Walks the node tree for the UI: layout, drawing and finding what lies under a point. Draw and
 * Raycast sort the roots the same way and visit parents before children, passing the clip and
 * group settings down by value, so a node's settings reach only its own subtree. Raycast reverses
 * its list, because what is drawn last is on top. A static initializer installs TopUnder as the
 * event system's hit test.
 */
#include "engine/ui/UiPass.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

bool NodeClips(const Node& n) {
    for (const auto& c : n.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* cl = dynamic_cast<const Clipper*>(c.get()); cl && cl->clips()) return true;
    }
    return false;
}

// Narrows the clip for what is below the node: nested masks leave only their overlap. The node's
// own graphics are handled with the clip from above.
std::optional<Rect> ClipFor(const Node& n, const std::optional<Rect>& clip) {
    if (!NodeClips(n)) return clip;
    const Rect mine = n.rect().ScreenRect();
    return clip ? Rect::Intersect(*clip, mine) : mine;
}

// Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. `applied` is shared by the whole
// walk and holds the clip the renderer has now, so SetClip is called only on a change.
void DrawNode(Node& n, Renderer& r, float alpha, std::optional<Rect> clip,
              std::optional<Rect>& applied) {
    if (!n.activeSelf() || n.destroyed()) return;
    if (auto* g = n.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    if (alpha <= 0) return;
    for (const auto& c : n.components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || !gr->enabled() || gr->destroyed()) continue;
        if (clip != applied) {
            r.SetClip(clip ? std::optional<RectF>(UiDrawContext::ToRenderer(*clip)) : std::nullopt);
            applied = clip;
        }
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        UiDrawContext ctx{r, alpha, clip};
        World::Guard(gr, "Draw", [&] { gr->Draw(ctx); });
    }
    const std::optional<Rect> inner = ClipFor(n, clip);
    // Indexed, with the size read on each step, so a Draw that adds or removes children does not
    // leave a stale iterator.
    for (size_t i = 0; i < n.children().size(); ++i)
        DrawNode(*n.children()[i], r, alpha, inner, applied);
}

void HitNode(Node& n, Vector2 p, bool blocks, std::optional<Rect> clip,
             std::vector<Graphic*>& out) {
    if (!n.activeSelf() || n.destroyed()) return;
    // Once off, `blocks` stays off for the whole subtree; a group further down cannot turn it on
    // again.
    if (auto* g = n.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts)
        blocks = false;
    if (blocks && (!clip || clip->Contains(p))) {
        for (const auto& c : n.components()) {
            auto* gr = dynamic_cast<Graphic*>(c.get());
            if (!gr || !gr->enabled() || gr->destroyed() || !gr->raycastTarget) continue;
            if (gr->rect().ContainsScreenPoint(p)) out.push_back(gr);
        }
    }
    const std::optional<Rect> inner = ClipFor(n, clip);
    for (const auto& child : n.children())
        HitNode(*child, p, blocks, inner, out);
}

}  // namespace

void UiPass::Layout() {
    std::vector<Component*> comps;
    World::CollectActive(comps);
    std::vector<LayoutController*> controllers;
    for (Component* c : comps) {
        if (auto* lc = dynamic_cast<LayoutController*>(c)) controllers.push_back(lc);
    }
    // Phase 1 starts only after every controller has had phase 0, since it reacts to the sizes set
    // there.
    for (int phase = 0; phase < 2; ++phase) {
        for (LayoutController* lc : controllers) {
            auto* c = dynamic_cast<Component*>(lc);
            World::Guard(c, "layout", [lc, phase] { lc->DoLayout(phase); });
        }
    }
}

void UiPass::Draw(Renderer& r) {
    std::optional<Rect> applied;
    // Starts the renderer without a clip, to agree with the empty `applied`.
    r.SetClip(std::nullopt);
    std::vector<Node*> roots = World::Roots();
    Canvas::SortRoots(roots);
    for (Node* root : roots)
        DrawNode(*root, r, 1, std::nullopt, applied);
    if (applied) r.SetClip(std::nullopt);
}

namespace {

Node* TopUnder(Vector2 screen) {
    const auto hits = UiPass::Raycast(screen);
    return hits.empty() ? nullptr : hits.front()->node();
}

// The pointer's events ask the UI what is under the pointer.
const bool hitTestInstalled = (EventSystem::hitTest = &TopUnder, true);

}  // namespace

std::vector<Graphic*> UiPass::Raycast(Vector2 screen) {
    std::vector<Graphic*> hits;
    std::vector<Node*> roots = World::Roots();
    Canvas::SortRoots(roots);
    for (Node* root : roots)
        HitNode(*root, screen, true, std::nullopt, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
