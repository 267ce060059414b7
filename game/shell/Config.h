#pragma once
// Screen ratios against the 1280 x 720 reference layout, for the scenes that adapt their
// layout to other screens. Everything but CurrentRatio is computed on each call from the
// current screen size (engine::Screen), in single precision.
namespace game {

class Config {
  public:
    static constexpr float OriginWidth = 1280.0f;
    static constexpr float OriginHeigh = 720.0f;
    static constexpr float OriginRatio = OriginWidth / OriginHeigh;

    // Screen width / height, taken once on first use.
    static float CurrentRatio();

    static float CurrentWidth();
    static float CurrentHeigh();
    // 1280 / width and 720 / height.
    static float WidthRatio();
    static float HeighRatio();
    // WidthRatio / HeighRatio.
    static float Ratio();
    // (height / width) / 0.5625: below 1 on screens wider than 16:9, 1 on 16:9.
    static float RatioScreen_Original();

    // The more-games entry of the first scene; it has no action.
    static void OnMoreGames() {}
};

}  // namespace game
