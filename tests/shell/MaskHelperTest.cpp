/*
 * Checks that adding MaskHelper to a node sizes it from the current screen, which must therefore
 * be set first.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/shell/MaskHelper.h"

namespace game {
namespace {

class MaskHelperTest : public EngineTest {};

TEST_F(MaskHelperTest, CoversTheScreenWithAMargin) {
    engine::Screen::width = 2160;
    engine::Screen::height = 1080;
    engine::Node* mask = engine::Node::Create("mask");
    mask->AddComponent<MaskHelper>();
    // The margin adds 100 to each dimension: 2160 becomes 2260 and 1080 becomes 1180.
    EXPECT_EQ(mask->rect().sizeDelta, (engine::Vector2{2260, 1180}));
}

}  // namespace
}  // namespace game
