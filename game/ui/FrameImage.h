#pragma once
// A frame-by-frame picture animation on real time (it keeps running while game time stands
// still): the pictures of SpriteList one after another, FramePerTime seconds each, looped or
// once. A limited loop time (IsLoopTime, LoopTime) ends the looping when it runs out; each
// chip arriving at the balance display adds 0.2 s to it. A non-looping run ends on EndFrame's
// picture (when valid), else EndSprite, else the last picture, and removes its object when
// IsDestroySet.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class FrameImage : public engine::Component {
  public:
    engine::Image* CurImage = nullptr;  // default: the Image on this node
    std::vector<std::string> SpriteList;
    std::string EndSprite;
    int EndFrame = -1;
    float FramePerTime = 0.2f;
    bool IsEffect = false;  // running
    bool IsLoop = true;
    bool IsLoopTime = false;
    float LoopTime = 0;
    bool IsDestroySet = false;

    // Back to the first picture, without starting.
    void Intial();
    // The animation becomes this one picture / these pictures.
    void Intial(const std::string& sprite);
    void Intial(const std::vector<std::string>& sprites);
    void SetStartFrame();
    void SetPivot(engine::Vector2 pivot);
    // Shows the first picture and runs from there.
    void EffectStart();
    // Stops on `end` (empty: the current picture).
    void EffectEnd(const std::string& end = "");
    // Lets an arriving flying chip extend the shimmer: a negative loop time becomes 0, then
    // 0.2 s are added and looping runs on for that long.
    void AddShimmer(float seconds = 0.2f);

    int index() const { return index_; }

    void Awake() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);

  private:
    void Show(int i);
    void Finish();

    int index_ = 0;
    float timeDelay_ = 0;
    double startTime_ = 0;  // real time of the last picture change
};

}  // namespace game
