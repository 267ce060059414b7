/*
 * Builds on DeviceTest: SetUp first puts the recorders and configuration in place, then resets and
 * starts the ledger, and only then creates the service and canvas nodes, which a first frame sets
 * running. Tests act through Press and frames and read the outcome from player_, links_, BackKeys
 * and sceneBacks_. The node and component pointers are borrowed from the scene. TearDown detaches
 * the global outputs before the fixture's recorder is destroyed.
 */
#pragma once
// A scene as the dialogs find it: a "Canvas" root, the audio and back-key services on a
// service node (audio into the silent recorder, links into a recorder), the shipped
// configuration and assets, a default record and a fresh ledger.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/progress/Tombstone.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioSource.h"
#include "game/ui/BackKeyManager.h"
#include "tests/ui/DeviceFixture.h"

class PresentationTest : public DeviceTest {
  protected:
    void SetUp() override {
        DeviceTest::SetUp();
        UseBuildAssets();
        player_ = std::make_unique<engine::RecordingAudioPlayer>(BuildAssets());
        game::AudioSource::SetOutput(player_.get());
        auto links = std::make_unique<engine::RecordingUrlOpener>();
        // The pointer is taken before ownership moves to the global opener. It is good only until
        // TearDown installs another one.
        links_ = links.get();
        engine::SetUrlOpener(std::move(links));
        // The configuration is decoded by the first test and kept in a static for the rest. It is
        // const, so no test can change it for the next.
        if (!config_) {
            const auto bytes = engine::Resources::LoadBytes("Data/config");
            config_ = game::DecodeConfigDocument(*bytes, game::BuildSettings::Get("EncryptKey"))
                          .XmlConfig;
        }
        game::XmlConfigManager::Instance()->XmlConfig = config_;
        game::Tombstone::Instance().Reset();
        game::Tombstone::Instance().Init();
        engine::Node* services = engine::Node::Create("Services");
        services->AddComponent<game::AudioSource>();
        audio_ = services->AddComponent<game::AudioManager>();
        back_ = services->AddComponent<game::BackKeyManager>();
        canvas_ = engine::Node::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // Stands for the scene beneath the dialogs: a back press that reaches it raises
        // sceneBacks_, which shows that no dialog took it.
        back_->Register("PlayScene", 1, [this] { sceneBacks_++; });
        Frame();
    }
    void TearDown() override {
        // The base tears down first, while the recorder and the ledger are still in place.
        DeviceTest::TearDown();
        game::AudioSource::SetOutput(nullptr);
        game::Tombstone::Instance().Reset();
        engine::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    }

    // Presses the button at `path` under the canvas, as a tap would.
    void Press(const std::string& path) {
        engine::Node* n = canvas_->Find(path);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_NE(n, nullptr) << path;
        ASSERT_NE(n->GetComponent<engine::Button>(), nullptr) << path;
        n->GetComponent<engine::Button>()->Press();
    }
    // Counts since SetUp, because each test gets a new recorder. Tests compare the count before
    // and after a press, or start from zero.
    int Clicks() const {
        int n = 0;
        for (const auto& p : player_->Played())
            n += p.path == "Audios/btn_click";
        return n;
    }
    // Lists the keys in the order backInfos holds them, with the scene's own PlayScene entry among
    // them.
    std::vector<std::string> BackKeys() const {
        std::vector<std::string> keys;
        for (const auto& info : back_->backInfos)
            keys.push_back(info.Key);
        return keys;
    }

    static inline std::shared_ptr<const game::XmlConfig> config_;
    std::unique_ptr<engine::RecordingAudioPlayer> player_;
    engine::RecordingUrlOpener* links_ = nullptr;
    game::AudioManager* audio_ = nullptr;
    game::BackKeyManager* back_ = nullptr;
    engine::Node* canvas_ = nullptr;
    int sceneBacks_ = 0;
};
