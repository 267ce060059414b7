/*
 * Checks the ready-made tweens for UI components, both that they move the right property and that
 * they stop in time. One node carries an image and a canvas group for all tests; the manager is
 * stepped by hand and the component's fields are read back. The fixture also connects object
 * deletion to the manager, so destroying a target kills its tweens.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace {

using engine::Node;
using engine::TweenManager;

class UiTweens : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenManager::Instance().KillAll();
        // Passes the address of a deleted object to KillTarget, so that no tween goes on writing
        // to freed memory.
        engine::World::SetDeleteHook([](const void* p) { TweenManager::Instance().KillTarget(p); });
        node_ = Node::Create("Canvas");
        image_ = node_->AddComponent<engine::Image>();
        group_ = node_->AddComponent<engine::CanvasGroup>();
    }
    // Undoes the set-up in reverse. The hook is shared by the whole process and would otherwise
    // stay in place for later tests.
    void TearDown() override {
        TweenManager::Instance().KillAll();
        engine::World::SetDeleteHook(nullptr);
        EngineTest::TearDown();
    }
    static void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Instance().Step(dt, dt);
    }

    Node* node_ = nullptr;
    engine::Image* image_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
};

TEST_F(UiTweens, FadesColoursAndFillsReachTheirEnds) {
    struct Case {
        const char* name;
        // A factory rather than a finished tween, so that each one is created only after the
        // properties have been reset.
        std::function<engine::Tween()> make;
        std::function<float()> read;
        float half, end, tolerance;
    };
    // The image's alpha is kept in steps of 1/255 and cannot hold 0.5 exactly, hence its wide
    // tolerance. The colour row reads green, where 127.5 rounds to 128.
    const Case cases[] = {
        {"image fade", [this] { return engine::Fade(image_, 0, 1); },
         [this] { return image_->alpha(); }, 0.5f, 0, 1 / 255.f},
        {"group fade", [this] { return engine::Fade(group_, 0.2f, 1); },
         [this] { return group_->alpha; }, 0.6f, 0.2f, 1e-6f},
        {"colour",
         [this] {
             return engine::ColorTo(image_, {255, 0, 55, 255}, 1);
         },
         [this] { return static_cast<float>(image_->color.g); }, 128, 0, 0},
        {"fill", [this] { return engine::FillAmount(image_, 0.25f, 1); },
         [this] { return image_->fillAmount; }, 0.625f, 0.25f, 1e-6f},
    };
    for (const auto& c : cases) {
        TweenManager::Instance().KillAll();
        image_->color = {255, 255, 255, 255};
        image_->fillAmount = 1;
        group_->alpha = 1;
        c.make().SetEase(engine::Ease::Linear);
        Step(2, 0.25f);
        EXPECT_NEAR(c.read(), c.half, c.tolerance + 1e-6f) << c.name;
        Step(3, 0.25f);
        EXPECT_NEAR(c.read(), c.end, c.tolerance) << c.name;
    }
}

TEST_F(UiTweens, StoppedWithTheirNodeOrTheirComponent) {
    engine::Fade(image_, 0, 1);
    engine::Fade(group_, 0, 1);
    // Both tweens were made on components, yet the node finds them.
    EXPECT_EQ(TweenManager::Instance().KillTarget(node_), 2);

    auto* label = Node::Create("label", node_)->AddComponent<engine::Text>();
    bool killed = false;
    engine::Fade(label, 0, 1).OnKill([&] { killed = true; });
    // Only the component is destroyed here; its node stays, so the kill has to come from the
    // component's own deletion.
    engine::Destroy(label);
    engine::World::FlushDestroyed();
    EXPECT_TRUE(killed);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
