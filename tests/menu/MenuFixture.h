#pragma once
// The menu scene in-process over the presentation services, with a configuration the test
// may reshape before the scene opens.
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuScene.h"
#include "game/menu/RoomItem.h"
#include "game/menu/SettingPanel.h"
#include "presentation/PresentationFixture.h"

class MenuTest : public PresentationTest {
  protected:
    static constexpr const char* kContent = "Canvas/RoomItems/Viewport/Content/";

    // A copy of the shipped configuration to change, made current.
    game::XmlConfig& EditConfig() {
        auto copy = std::make_shared<game::XmlConfig>(*config_);
        edited_ = copy;
        game::XmlConfigManager::Instance()->XmlConfig = copy;
        return *copy;
    }
    void OpenMenu() {
        ASSERT_TRUE(engine::SceneManager::Load("MenuScene"));
        Frames(2);
        ASSERT_NE(game::MenuScene::Instance, nullptr);
    }
    static engine::Node* Find(const std::string& path) { return engine::World::Find(path); }
    static engine::Node* Entry(const std::string& name) { return Find(kContent + name); }
    static game::RoomItem* Room(const std::string& name) {
        engine::Node* n = Entry(name);
        return n ? n->GetComponent<game::RoomItem>() : nullptr;
    }
    static bool Interactable(const std::string& name) {
        engine::Node* n = Entry(name);
        return n && n->GetComponent<engine::Button>()->interactable;
    }
    // The dialog `name` is open under the canvas.
    static bool IsOpen(const std::string& name) {
        engine::Node* n = Find("Canvas/" + name);
        return n && !n->destroyed();
    }

    std::shared_ptr<game::XmlConfig> edited_;
};
