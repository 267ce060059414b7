/*
 * Opens the game's dialogs one at a time and switches language, music and sound, outside the
 * normal game flow. Awake first fills the shared configuration and player record where they are
 * empty, since the dialogs and toggles work on that global state. Fields then binds each action to
 * a text name, through which it can be called without C++ code. After each frame a one-line
 * summary of time scale, back keys and audio is compared with the last one and logged when it
 * differs, so the log shows what an action changed.
 */
#include "game/boot/DialogGallery.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/menu/MoreGamePanel.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioSource.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/MessagePanel.h"
#include "game/ui/ParticlesChipCollect.h"
#include "game/ui/QuitPanel.h"
#include "game/ui/RateUsPanel.h"

namespace game {

P38_REGISTER_COMPONENT(DialogGallery);

void DialogGallery::Awake() {
    // An already loaded configuration is kept. A missing resource leaves it null without a
    // message, while a failed decode is logged and Awake carries on to the record.
    if (!XmlConfigManager::Instance()->XmlConfig) {
        try {
            const auto bytes = engine::Resources::LoadBytes("Data/config");
            if (bytes) {
                XmlConfigManager::Instance()->XmlConfig =
                    DecodeConfigDocument(*bytes, BuildSettings::Get("EncryptKey")).XmlConfig;
            }
        } catch (const std::exception& e) {
            engine::Debugger::LogError(std::string("gallery: shipped configuration: ") + e.what());
        }
    }
    // The sample record is built only when there is none, so an existing player's chips and finds
    // are not overwritten.
    if (!GameDataManager::GameData) {
        GameDataManager::GameData = std::make_unique<GameData>(GameData::NewRecord(DateTime()));
        GameData& record = *GameDataManager::GameData;
        record.PlayerChip = 125000;
        // A few favos found, one of them twice, so the card shows every state.
        record.FavoFinishList.assign(200, DateTime::Default1980());
        // Only slots 0 and 1 get a real date; the other 198 keep the 1980 default assigned above.
        record.FavoFinishList[0] = DateTime::FromParts(2026, 12, 1);
        record.FavoFinishList[1] = DateTime::FromParts(2026, 12, 20);
        record.FavoItemList = "3_1";
        // Comes after GameData is set, and only for the record made here.
        Tombstone::Instance().Init();
    }
    if (BackKeyManager::Instance) BackKeyManager::Instance->Register("GalleryScene", 1, nullptr);
    if (AudioManager::Init) AudioManager::Init->InitStart();
}

// Open can yield null, and then there is no panel to initialise.
void DialogGallery::OpenAlert(int type) {
    if (auto* p = DialogPanel::Open<AlertPanel>(AlertPanel::Path)) p->Init(type);
}

void DialogGallery::OpenMessage() {
    if (auto* p = DialogPanel::Open<MessagePanel>(MessagePanel::Path))
        p->Init(LanguageService::Instance().GetFromFile("Common", "BUY_CONTENT"));
}

void DialogGallery::OpenQuit() {
    // The banner is the cross-promotion's own choice (the scene's AdManager).
    DialogPanel::OpenLayout(QuitPanel::Path);
}

void DialogGallery::OpenRateUs() {
    DialogPanel::OpenLayout(RateUsPanel::Path);
}

void DialogGallery::OpenMoreGames() {
    DialogPanel::OpenLayout(MoreGamePanel::Path);
}

void DialogGallery::OpenFavoCard(int index) {
    ModifyCountPanel::ShowItem(DialogPanel::Canvas(), index);
}

void DialogGallery::SetLanguage(std::string name) {
    CurrentLanguage::Switch(name);
}

void DialogGallery::ToggleMusic() {
    if (!GameDataManager::GameData) return;
    // Flip the flag before calling SetMusicStatus: the call carries no value, so the new setting
    // has to be in the record already. Without a record nothing is toggled.
    GameDataManager::GameData->IsMusicOpen = !GameDataManager::GameData->IsMusicOpen;
    if (AudioManager::Init) AudioManager::Init->SetMusicStatus();
}

void DialogGallery::ToggleSound() {
    if (!GameDataManager::GameData) return;
    GameDataManager::GameData->IsSoundOpen = !GameDataManager::GameData->IsSoundOpen;
    if (AudioManager::Init) AudioManager::Init->SetSoundStatus();
}

void DialogGallery::PlaySound(std::string name) {
    if (AudioManager::Init) AudioManager::Init->PlayOneShot(name);
}

// Needs the "chipFlight" node with its effect and a live ChipInfo; if one is missing, neither the
// flight nor the chips happen.
void DialogGallery::CollectChips() {
    engine::Node* group = node()->Find("chipFlight");
    auto* effect = group ? group->GetComponent<ParticlesChipCollect>() : nullptr;
    if (!effect || !ChipInfo::Instance) return;
    // The flight's target is set before it starts.
    effect->Intial(ChipInfo::Instance->GetIconPos(false).xy());
    effect->EffectStart();
    // Credited at once, not when the flight ends: the sample record goes from 125000 to 130000 on
    // the first call.
    if (GameDataManager::GameData) GameDataManager::GameData->PlayerChip += 5000;
}

void DialogGallery::SetLanguageLater(std::string name) {
    // The name is passed as a by-value parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with this temporary lambda before the wait is
    // over.
    StartRoutine([](std::string n) -> engine::Routine {
        co_await engine::WaitRealSeconds(1);
        CurrentLanguage::Switch(n);
    }(std::move(name)));
}

void DialogGallery::LateUpdate() {
    std::string state = State();
    // An unchanged state is not logged again, which keeps the log to one line per change instead
    // of one per frame.
    if (state != logged_) {
        logged_ = state;
        engine::Debugger::Log(state);
    }
}

// Logs even when nothing changed, and leaves logged_ alone, so the automatic logging is
// unaffected.
void DialogGallery::LogState() {
    engine::Debugger::Log(State());
}

std::string DialogGallery::State() const {
    std::string keys;
    if (BackKeyManager::Instance) {
        // The comma goes before every key but the first: keys "A" and "B" give "A,B", and no keys
        // give an empty text.
        for (const BackKeyInfo& info : BackKeyManager::Instance->backInfos)
            keys += (keys.empty() ? "" : ",") + info.Key;
    }
    std::string music;
    bool playing = false;
    // With no audio output the music path stays empty and playing stays false.
    if (engine::AudioPlayer* out = AudioSource::Output()) {
        music = out->MusicPath();
        playing = out->MusicPlaying();
    }
    // Reports the click source's enabled state, and false when the manager or the source is
    // absent.
    const bool sound = AudioManager::Init && AudioManager::Init->clickAudioSource &&
                       AudioManager::Init->clickAudioSource->enabled();
    // The list fills {0} to {4} by position, so a new value must be added in the same place in
    // both.
    return engine::CompositeFormat(
        "gallery: timeScale={0} backKeys={1} music={2} playing={3} sound={4}",
        {engine::Debugger::ToText(engine::Time::timeScale), keys, music,
         engine::Debugger::ToText(playing), engine::Debugger::ToText(sound)});
}

// The text names are separate from the C++ ones: renaming a method leaves its string, and whatever
// calls by it, unchanged.
void DialogGallery::Fields(engine::FieldTable& f) {
    f.Method("OpenAlert", &DialogGallery::OpenAlert);
    f.Method("OpenMessage", &DialogGallery::OpenMessage);
    f.Method("OpenQuit", &DialogGallery::OpenQuit);
    f.Method("OpenRateUs", &DialogGallery::OpenRateUs);
    f.Method("OpenMoreGames", &DialogGallery::OpenMoreGames);
    f.Method("OpenFavoCard", &DialogGallery::OpenFavoCard);
    f.Method("SetLanguage", &DialogGallery::SetLanguage);
    f.Method("SetLanguageLater", &DialogGallery::SetLanguageLater);
    f.Method("ToggleMusic", &DialogGallery::ToggleMusic);
    f.Method("ToggleSound", &DialogGallery::ToggleSound);
    f.Method("PlaySound", &DialogGallery::PlaySound);
    f.Method("LogState", &DialogGallery::LogState);
    f.Method("CollectChips", &DialogGallery::CollectChips);
}

}  // namespace game
