/*
 * Update moves index_ by Direction on game time and turns round at either end of the list.
 * EffectEnd and an expired LoopTime do not stop the animation themselves: they lead to IsLoop
 * being cleared, and the run halts at the next end it meets while moving in EndDirection.
 */
#include "game/ui/FrameReverseImage.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

P38_REGISTER_COMPONENT(FrameReverseImage);

void FrameReverseImage::Awake() {
    if (!CurImage) CurImage = GetComponent<engine::Image>();
}

void FrameReverseImage::Show() const {
    if (CurImage && index_ >= 0 && index_ < static_cast<int>(SpriteList.size()))
        CurImage->sprite = SpriteList[index_];
}

void FrameReverseImage::Intial(int index, int direction, int endDirection) {
    index_ = index;
    Direction = direction;
    EndDirection = endDirection;
    Show();
}

void FrameReverseImage::EffectStart() {
    IsEffect = true;
    IsLoop = true;
    // Drops an end still pending from an earlier EffectEnd, which would otherwise cut this run's
    // looping short.
    endIn_ = -1;
    timeDelay_ = FramePerTime;
    Show();
}

void FrameReverseImage::EffectEnd() {
    // A value of zero or more means an end is pending, -1 that none is. At the default 0.04 s per
    // picture this is 0.16 s.
    endIn_ = 4 * FramePerTime;
}

void FrameReverseImage::Update() {
    if (!IsEffect || SpriteList.empty()) return;
    const float dt = engine::Time::deltaTime;
    if (endIn_ >= 0) {
        endIn_ -= dt;
        if (endIn_ < 0) IsLoop = false;
    }
    if (IsLoopTime) {
        LoopTime -= dt;
        if (LoopTime <= 0) IsLoop = false;
    }
    timeDelay_ -= dt;
    if (timeDelay_ > 0) return;
    timeDelay_ = FramePerTime;
    const int last = static_cast<int>(SpriteList.size()) - 1;
    const int next = index_ + Direction;
    if (next < 0 || next > last) {
        // With five pictures and EndDirection 1, a run moving down still turns at 0, climbs to 4
        // and stops there, as the next index would be 5. The end picture is already showing, so
        // nothing is drawn.
        if (!IsLoop && Direction == EndDirection) {
            IsEffect = false;
            return;
        }
        Direction = -Direction;
        // The index stays put, so the end picture rests for this longer delay before the first
        // step back.
        timeDelay_ = 4 * FramePerTime;
        return;
    }
    index_ = next;
    Show();
}

void FrameReverseImage::Fields(engine::FieldTable& f) {
    f.Add("CurImage", &FrameReverseImage::CurImage);
    f.Add("SpriteList", &FrameReverseImage::SpriteList);
    f.Add("FramePerTime", &FrameReverseImage::FramePerTime);
    f.Add("Direction", &FrameReverseImage::Direction);
    f.Add("EndDirection", &FrameReverseImage::EndDirection);
    f.Add("IsEffect", &FrameReverseImage::IsEffect);
    f.Add("IsLoop", &FrameReverseImage::IsLoop);
    f.Add("IsLoopTime", &FrameReverseImage::IsLoopTime);
    f.Add("LoopTime", &FrameReverseImage::LoopTime);
}

}  // namespace game
