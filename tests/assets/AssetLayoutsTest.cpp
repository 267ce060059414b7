// Every scene and layout the game ships must build: known components, known fields, values
// of the right kind, references that name nodes in the same file, calls ("Canvas:OnBaseClick")
// that name a method of a component on their target. And the controls of other features that
// a scene calls through an interface are wired to nodes that offer it. And every effect
// component the game registers is carried by some shipped layout: one carried by none is code
// that nothing runs.
#include "engine/core/ComponentType.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/menu/MenuScene.h"
#include "game/table/BasePlayerScene.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/BreathScale.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/FrameImage.h"
#include "game/ui/IBaseClick.h"
#include "game/ui/IButtonLock.h"
#include "game/ui/ICoinEffect.h"
#include "game/ui/IGroupFinishPanel.h"
#include "game/ui/IHideUi.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/ParticleEmitter.h"
#include "game/ui/ParticlesChipCollect.h"
#include "game/ui/RotateEffect.h"
#include "game/ui/ScaleEffect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path AssetsRoot() {
    const char* env = std::getenv("P38_ASSETS");
    EXPECT_NE(env, nullptr) << "P38_ASSETS names the build's assets";
    const fs::path root = env ? env : "";
    engine::Resources::SetRoot(root.string());
    return root;
}

template <class T>
T* FindIn(const std::vector<std::unique_ptr<engine::Node>>& roots) {
    for (const auto& r : roots)
        if (T* t = r->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

template <class I>
bool Offers(const engine::Node* n) {
    return n != nullptr && n->GetComponent<I>() != nullptr;
}

TEST(AssetLayouts, EverySceneAndLayoutBuilds) {
    const fs::path root = AssetsRoot();
    int checked = 0;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root / folder, ec)) {
            if (e.path().extension() != ".json") continue;
            const std::string rel = fs::relative(e.path(), root).replace_extension().string();
            try {
                if (std::string(folder) == "Scenes")
                    engine::LayoutLoader::BuildScene(rel);
                else
                    engine::LayoutLoader::BuildLayout(rel);
            } catch (const engine::LayoutError& err) {
                ADD_FAILURE() << err.what();
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 1);  // at least the demo scene
}

TEST(AssetLayouts, ScenesWireTheirNeighboursToControlsThatOfferTheirCalls) {
    AssetsRoot();
    using game::BasePlayerScene;
    struct Neighbour {
        const char* name;
        engine::Node* BasePlayerScene::*node;
        std::function<bool(const engine::Node*)> offers;
    };
    const std::vector<Neighbour> table = {
        {"ChipInfo", &BasePlayerScene::ChipInfo,
         [](const engine::Node* n) {
             return Offers<game::ChipInfo>(n) && Offers<game::IButtonLock>(n);
         }},
        {"LevelInfo", &BasePlayerScene::LevelInfo,
         [](const engine::Node* n) {
             return Offers<game::LevelInfo>(n) && Offers<game::IButtonLock>(n);
         }},
        {"GiftBoxController", &BasePlayerScene::GiftBoxController,
         [](const engine::Node* n) {
             return Offers<game::ICoinEffect>(n) && Offers<game::IButtonLock>(n);
         }},
        {"VideoAdController", &BasePlayerScene::VideoAdController, Offers<game::IButtonLock>},
        {"FavoBoxController", &BasePlayerScene::FavoBoxController, Offers<game::IButtonLock>},
    };
    // The tutorial's table may leave controls out; the play scene has every one.
    for (const char* scene : {"Scenes/PlayScene", "Scenes/TutorialScene"}) {
        SCOPED_TRACE(scene);
        const auto roots = engine::LayoutLoader::BuildScene(scene);
        BasePlayerScene* controller = FindIn<BasePlayerScene>(roots);
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(Offers<game::IBaseClick>(controller->node()));
        for (const Neighbour& n : table) {
            engine::Node* node = controller->*n.node;
            if (node == nullptr && std::string(scene) != "Scenes/PlayScene") continue;
            EXPECT_TRUE(n.offers(node)) << n.name;
        }
    }

    const auto menuRoots = engine::LayoutLoader::BuildScene("Scenes/MenuScene");
    game::MenuScene* menu = FindIn<game::MenuScene>(menuRoots);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Offers<game::IHideUi>(menu->node()));
    for (engine::Node* node :
         {menu->VideoAdController, menu->BonusController, menu->AchieveController})
        EXPECT_TRUE(Offers<game::IButtonLock>(node)) << (node ? node->Path() : "(none)");

    // The dialogs the table opens by path and then calls.
    EXPECT_TRUE(
        Offers<game::AlertPanel>(engine::LayoutLoader::BuildLayout("Prefabs/UI/AlertPanel").get()));
    EXPECT_TRUE(Offers<game::IGroupFinishPanel>(
        engine::LayoutLoader::BuildLayout("Prefabs/UI/FavoGroupFinishPanel").get()));
}

// The component types every shipped scene and layout names.
std::set<std::string> CarriedTypes(const fs::path& root) {
    std::set<std::string> carried;
    const std::regex type(R"re("type"\s*:\s*"([A-Za-z_0-9]+)")re");
    for (const char* folder : {"Scenes", "Prefabs"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root / folder, ec)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), type), end; m != end; ++m)
                carried.insert((*m)[1]);
        }
    }
    return carried;
}

bool IsEffect(const engine::Component* c) {
    return dynamic_cast<const game::ParticleEmitter*>(c) ||
           dynamic_cast<const game::ParticlesChipCollect*>(c) ||
           dynamic_cast<const game::FrameImage*>(c) || dynamic_cast<const game::BreathScale*>(c) ||
           dynamic_cast<const game::ScaleEffect*>(c) || dynamic_cast<const game::RotateEffect*>(c);
}

TEST(AssetLayouts, EveryEffectComponentIsCarriedByAShippedLayout) {
    // Effects that are started from code rather than laid out, each with its reason.
    const std::map<std::string, std::string> exceptions = {};
    const std::set<std::string> carried = CarriedTypes(AssetsRoot());
    ASSERT_TRUE(carried.count("Image"));  // the walk read the files
    int effects = 0;
    for (const std::string& name : engine::ComponentRegistry::Names()) {
        const engine::ComponentType* type = engine::ComponentRegistry::Find(name);
        if (!type || !type->create) continue;
        if (!IsEffect(type->create().get())) continue;
        ++effects;
        if (exceptions.count(name)) {
            EXPECT_FALSE(carried.count(name)) << name << " is laid out now: drop its exception";
            continue;
        }
        EXPECT_TRUE(carried.count(name)) << name << " is registered but no layout carries it";
    }
    EXPECT_GE(effects, 1);  // the game's effects are linked in
}

}  // namespace
