#pragma once
// The frame-rate display: frames counted over at least a second of real time, drawn with two
// decimals in black at ShowPosition (screen pixels from the top left) when ShowFps is set.
// Put it last in the canvas so it draws over everything.
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace game {

class FpsShow : public engine::Graphic {
  public:
    static inline FpsShow* Instance = nullptr;

    FpsShow() { raycastTarget = false; }

    bool ShowFps = false;
    engine::RectF ShowPosition{50, 50, 100, 100};
    double LastTime = 0;
    int frame = 0;
    float FpsFrame = 0;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void Draw(engine::UiDrawContext& ctx) override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
