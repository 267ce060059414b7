/*
 * EffectStart resets the index, the countdown and the reference time and sets IsEffect, without
 * which Update does nothing. Update then runs the countdown down, moves to the next picture and,
 * when a run without looping passes the last one, hands over to Finish for the closing picture.
 * Both countdowns measure from startTime_, which moves only at a start or a picture change.
 */
#include "game/ui/FrameImage.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

P38_REGISTER_COMPONENT(FrameImage);

void FrameImage::Awake() {
    if (!CurImage) CurImage = GetComponent<engine::Image>();
    index_ = 0;
    timeDelay_ = FramePerTime;
    // A layout can set IsEffect itself, so a run may begin without EffectStart; the first step
    // would then count all the time since startup.
    startTime_ = engine::Time::realtimeSinceStartup;
}

void FrameImage::Intial() {
    index_ = 0;
    timeDelay_ = FramePerTime;
}

void FrameImage::Intial(const std::string& sprite) {
    SpriteList = {sprite};
    Intial();
}

void FrameImage::Intial(const std::vector<std::string>& sprites) {
    SpriteList = sprites;
    Intial();
}

void FrameImage::SetStartFrame() {
    index_ = 0;
    Show(0);
}

void FrameImage::SetPivot(engine::Vector2 pivot) {
    rect().pivot = pivot;
}

void FrameImage::Show(int i) {
    if (CurImage && i >= 0 && i < static_cast<int>(SpriteList.size()))
        CurImage->sprite = SpriteList[i];
}

void FrameImage::EffectStart() {
    index_ = 0;
    timeDelay_ = FramePerTime;
    startTime_ = engine::Time::realtimeSinceStartup;
    Show(0);
    IsEffect = true;
}

void FrameImage::EffectEnd(const std::string& end) {
    IsEffect = false;
    if (CurImage && !end.empty()) CurImage->sprite = end;
}

void FrameImage::AddShimmer(float seconds) {
    // An expired countdown usually ends below zero; a leftover of -0.3 would swallow the 0.2 s
    // being added.
    if (LoopTime < 0) LoopTime = 0;
    LoopTime += seconds;
    IsLoopTime = true;
    IsLoop = true;
    // A running animation is only extended, so chips arriving in quick succession do not throw it
    // back to the first picture.
    if (!IsEffect) EffectStart();
}

void FrameImage::Finish() {
    IsEffect = false;
    if (CurImage) {
        if (EndFrame >= 0 && EndFrame < static_cast<int>(SpriteList.size()))
            CurImage->sprite = SpriteList[EndFrame];
        else if (!EndSprite.empty())
            CurImage->sprite = EndSprite;
        else if (!SpriteList.empty())
            CurImage->sprite = SpriteList.back();
    }
    // Reached only when a run ends by itself; EffectEnd does not come here and keeps the node.
    if (IsDestroySet) engine::Destroy(node());
}

void FrameImage::Update() {
    if (!IsEffect || SpriteList.empty()) return;
    // Both countdowns take the real time since the last picture change, not since the last
    // update, so they run faster within one picture (the animation's own rhythm).
    const float sinceChange = static_cast<float>(engine::Time::realtimeSinceStartup - startTime_);
    if (IsLoopTime) {
        LoopTime -= sinceChange;
        // Only the looping ends here. The pictures still run on to the last one before Finish is
        // called.
        if (LoopTime <= 0) IsLoop = false;
    }
    if (timeDelay_ > 0) {
        // With FramePerTime 0.2 and an update every 0.05 s, three updates take off 0.05, 0.10 and
        // 0.15, leaving -0.10, and the fourth changes the picture at 0.20 s. LoopTime loses 0.50
        // over the same four updates.
        timeDelay_ -= sinceChange;
        return;
    }
    startTime_ = engine::Time::realtimeSinceStartup;
    timeDelay_ = FramePerTime;
    ++index_;
    if (index_ >= static_cast<int>(SpriteList.size())) {
        if (IsLoop) {
            index_ = 0;
        } else {
            index_ = static_cast<int>(SpriteList.size()) - 1;
            Finish();
            return;
        }
    }
    Show(index_);
}

void FrameImage::Fields(engine::FieldTable& f) {
    f.Add("CurImage", &FrameImage::CurImage);
    f.Add("SpriteList", &FrameImage::SpriteList);
    f.Add("EndSprite", &FrameImage::EndSprite);
    f.Add("EndFrame", &FrameImage::EndFrame);
    f.Add("FramePerTime", &FrameImage::FramePerTime);
    f.Add("IsEffect", &FrameImage::IsEffect);
    f.Add("IsLoop", &FrameImage::IsLoop);
    f.Add("IsLoopTime", &FrameImage::IsLoopTime);
    f.Add("LoopTime", &FrameImage::LoopTime);
    f.Add("IsDestroySet", &FrameImage::IsDestroySet);
}

}  // namespace game
