#pragma once
// A picture animation that runs back and forth on game time: the index steps by Direction
// every FramePerTime; at either end it rests 4 x FramePerTime and turns round. Once looping
// has ended it stops on the end picture when it reaches it moving in EndDirection.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class FrameReverseImage : public engine::Component {
  public:
    engine::Image* CurImage = nullptr;
    std::vector<std::string> SpriteList;
    float FramePerTime = 0.04f;
    int Direction = -1;
    int EndDirection = 1;
    bool IsEffect = false;
    bool IsLoop = true;
    bool IsLoopTime = false;
    float LoopTime = 0;

    void Intial(int index, int direction, int endDirection);
    void EffectStart();
    // Runs 4 x FramePerTime longer, then looping ends.
    void EffectEnd();
    int index() const { return index_; }

    void Awake() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);

  private:
    void Show() const;
    int index_ = 0;
    float timeDelay_ = 0;
    float endIn_ = -1;
};

}  // namespace game
