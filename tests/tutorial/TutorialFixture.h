#pragma once
// The shipped "TutorialScene" in-process on a headless session: the shipped configuration and
// assets, the audio and back-key services on a node that survives scene loads (sounds into a
// recorder), a new player's record, and a fresh ledger. Tests walk the steps with taps,
// drags and the back key on the virtual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/XmlConfigManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/TutorialScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioSource.h"
#include "game/ui/BackKeyManager.h"

namespace p38tutorial {

inline constexpr int64_t kStartChips = 20000;
inline constexpr const char* kGuide = "Canvas/TutorialPanel/";

class TutorialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = std::make_unique<engine::HeadlessSession>();
        recorder_ = std::make_unique<engine::RecordingAudioPlayer>(engine::Resources::Root());
        game::AudioSource::SetOutput(recorder_.get());
        if (!config_) {
            const auto bytes = engine::Resources::LoadBytes("Data/config");
            ASSERT_TRUE(bytes);
            config_ = game::DecodeConfigDocument(*bytes, game::BuildSettings::Get("EncryptKey"))
                          .XmlConfig;
        }
        game::XmlConfigManager::Instance()->XmlConfig = config_;
        auto record = game::GameData::NewRecord(game::DateTime());
        record.PlayerChip = kStartChips;
        game::GameDataManager::GameData = std::make_unique<game::GameData>(record);
        game::LanguageService::Refresh();
        ledger().Reset();
        ledger().Init();
        engine::Node* services = engine::Node::Create("Services");
        services->DontDestroyOnLoad();
        services->AddComponent<game::AudioSource>();
        services->AddComponent<game::AudioManager>();
        back_ = services->AddComponent<game::BackKeyManager>();
        session_->Frames(1);
    }
    void TearDown() override {
        session_.reset();
        game::AudioSource::SetOutput(nullptr);
        ledger().Reset();
        game::GameDataManager::GameData.reset();
        game::LanguageService::Refresh();
    }

    // Opens the tutorial for a record at `recordIndex` (0 a first run, 23 a replay).
    void Open(int32_t recordIndex = 0) {
        record().TutorialIndex = recordIndex;
        ledger().TutorialIndex = 0;
        ASSERT_TRUE(engine::SceneManager::Load("TutorialScene"));
        session_->Frames(2);
        scene_ = dynamic_cast<game::TutorialScene*>(game::BasePlayerScene::Instance);
        ASSERT_NE(scene_, nullptr);
        ASSERT_NE(game::TutorialPanel::Instance, nullptr);
    }

    // ---- Driving ----
    void Next() {
        const std::string page = step() == 0 || step() == Last() ? "FirstPanel/card" : "NextPanel";
        ASSERT_TRUE(session_->Tap(std::string(kGuide) + page + "/nextBtn")) << "step " << step();
        session_->Frames(1);
    }
    // The chip on red at the betting step.
    void BetOnRed() { DragTo("Outside/red"); }
    void DragTo(const std::string& spot) {
        ASSERT_TRUE(session_->Drag("Canvas/TableParent/chipBg/1chip",
                                   "Canvas/TableParent/ColliderLayer/" + spot));
        session_->Frames(1);
    }
    void Spin() { ASSERT_TRUE(session_->Tap("Canvas/TableParent/spinBtn")); }
    // From the spin press to the next step: 6 s of wheel, the settlement at S + 1.7 s and the
    // closing wait of 1.55 s.
    void RunSpin() { session_->Wait(6.0 + 1.7 + 1.55 + 0.3); }
    // On to step 4 as a player does it, from any step before the bet.
    void ReachStep4() {
        NextUntil(2);
        if (HasFatalFailure()) return;
        BetOnRed();
        Spin();
        RunSpin();
        ASSERT_EQ(step(), 4);
    }
    // On to step `to` (4 or later) with Next, waiting out each demonstration's lock.
    void AdvanceTo(int32_t to) { NextUntil(to, 1.9); }
    // Next until the step is `to`, each after `wait` seconds; a step that does not move on
    // fails the test rather than spin for ever (the tutorial has fewer steps than this).
    void NextUntil(int32_t to, double wait = 0) {
        for (int presses = 0; step() < to; ++presses) {
            ASSERT_LT(presses, kMaxPresses) << "the tutorial stays at step " << step();
            if (wait > 0) session_->Wait(wait);
            Next();
            if (HasFatalFailure()) return;
        }
    }
    static constexpr int kMaxPresses = 64;

    // ---- Looking ----
    static game::Tombstone& ledger() { return game::Tombstone::Instance(); }
    static game::GameData& record() { return *game::GameDataManager::GameData; }
    static int32_t step() { return ledger().TutorialIndex; }
    static int32_t Last() { return game::TutorialPanel::LastStep(); }
    static engine::Node* Find(const std::string& path) { return engine::World::Find(path); }
    static bool Visible(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::Node* n = Find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::string Common(const std::string& key) {
        return game::LanguageService::Instance().GetFromFile("Common", key,
                                                             "<missing " + key + ">");
    }
    bool GuideOpen() const { return game::TutorialPanel::Instance != nullptr; }
    // The highlight squares lit now.
    std::vector<std::string> Lit() const {
        std::vector<std::string> out;
        for (const auto& [name, square] : scene_->MaskLayerObjects)
            if (square->activeSelf()) out.push_back(name);
        return out;
    }
    int Sounds(const std::string& path) const {
        int n = 0;
        for (const auto& p : recorder_->Played())
            n += p.path == path;
        return n;
    }

    static inline std::shared_ptr<const game::XmlConfig> config_;
    std::unique_ptr<engine::HeadlessSession> session_;
    std::unique_ptr<engine::RecordingAudioPlayer> recorder_;
    game::BackKeyManager* back_ = nullptr;
    game::TutorialScene* scene_ = nullptr;
};

}  // namespace p38tutorial
