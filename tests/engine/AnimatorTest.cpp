/*
 * Drives an animator built from a JSON layout and checks that its parameters pick the state while
 * elapsed time picks the picture. Both tests write the same lamp layout, load it as a node and
 * step frames by hand, reading the result from the animator and, in the first test, from the image
 * beside it.
 */
#include "EngineFixture.h"

#include "engine/core/LayoutLoader.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace {

using engine::Node;

// "hot" needs a level above 2, so the default 0 keeps it out and 3 lets it in.
const char* kLamp = R"({"name": "lamp", "components": [
  {"type": "Image"},
  {"type": "Animator", "defaultState": "off",
   "parameters": [{"name": "on", "type": "Bool"}, {"name": "flash", "type": "Trigger"},
                  {"name": "level", "type": "Int", "default": 0}],
   "states": [{"name": "off", "frames": ["off0"], "fps": 10},
              {"name": "on", "frames": ["on0", "on1"], "fps": 10},
              {"name": "flash", "frames": ["f0", "f1", "f2"], "fps": 10, "loop": false},
              {"name": "hot", "frames": ["hot0"]}],
   "transitions": [
     {"from": "off", "to": "on", "conditions": [{"param": "on", "mode": "If"}]},
     {"from": "on", "to": "off", "conditions": [{"param": "on", "mode": "IfNot"}]},
     {"from": "Any", "to": "flash", "conditions": [{"param": "flash", "mode": "If"}]},
     {"from": "flash", "to": "off", "exitTime": true},
     {"from": "Any", "to": "hot", "conditions": [{"param": "level", "mode": "Greater", "threshold": 2}]}]}]})";

TEST_F(EngineTest, AnimatorParametersSwitchFrameAnimations) {
    WriteAsset("Prefabs/Lamp.json", kLamp);
    Node* lamp = engine::Resources::LoadLayout("Prefabs/Lamp", nullptr);
    ASSERT_NE(lamp, nullptr);
    auto* anim = lamp->GetComponent<engine::Animator>();
    auto* img = lamp->GetComponent<engine::Image>();
    // No frame has run yet: loading alone shows the default state's picture.
    EXPECT_EQ(img->sprite, "off0");

    struct Step {
        std::function<void()> act;
        int frames;
        const char* state;
        const char* sprite;
    } steps[] = {
        {[&] { anim->SetBool("on", true); }, 1, "on", "on0"},
        {[] {}, 3, "on", "on1"},  // 0.1 s per picture at 30 frames per second
        {[&] {
             // Clearing "on" also matters later: left true, it would send the lamp from "off" back
             // to "on" once the flash ends.
             anim->SetBool("on", false);
             anim->SetTrigger("flash");
         },
         1, "flash", "f0"},
        {[] {}, 6, "flash", "f2"},  // holds on its last picture
        {[] {}, 4, "off", "off0"},  // then leaves by exit time; the trigger was used up
        {[&] { anim->SetInteger("level", 3); }, 1, "hot", "hot0"},
        {[] {}, 5, "hot", "hot0"},  // "Any" does not re-enter the state it is in
    };
    // The steps share one lamp, so each starts from the state the previous one left and their
    // order matters.
    for (const auto& s : steps) {
        s.act();
        Frames(s.frames);
        EXPECT_EQ(anim->currentState(), s.state);
        EXPECT_EQ(img->sprite, s.sprite) << s.state;
    }
    EXPECT_FALSE(anim->GetBool("flash"));
}

TEST_F(EngineTest, AnimatorGameTimeStopsAtTimeScaleZeroUnlessUnscaled) {
    WriteAsset("Prefabs/Lamp.json", kLamp);
    Node* lamp = engine::Resources::LoadLayout("Prefabs/Lamp", nullptr);
    auto* anim = lamp->GetComponent<engine::Animator>();
    anim->SetBool("on", true);
    // Enters the state without running a frame; "on" is set too, or the IfNot transition could
    // lead back to "off".
    anim->Play("on");
    engine::Time::timeScale = 0;
    Frames(10);
    EXPECT_EQ(anim->currentFrame(), 0);
    anim->unscaledTime = true;
    // Four frames at 30 per second are about 0.13 s, past the first picture's 0.1 s.
    Frames(4);
    EXPECT_EQ(anim->currentFrame(), 1);
}

}  // namespace
