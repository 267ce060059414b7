#pragma once
// Tweens of UI components: fades, colours and fill amounts. Each tween's target is the
// component, and it is also stopped by KillTarget(node) for the component's node; deleting
// either kills it, and it never touches a component that is gone.
//
//   engine::Fade(panelGroup, 0, 0.25f).SetRealTime().OnComplete([=] { panel->SetActive(false); });
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The graphic's (Image, Text) alpha to `alpha` (0..1).
Tween Fade(Graphic* graphic, float alpha, float duration);
// The group's alpha (it multiplies everything below it) to `alpha`.
Tween Fade(CanvasGroup* group, float alpha, float duration);
// The graphic's whole colour, alpha included.
Tween ColorTo(Graphic* graphic, Color color, float duration);
// A filled image's fill amount (progress bars) to `amount` (0..1).
Tween FillAmount(Image* image, float amount, float duration);

}  // namespace engine
