/*
 * Shows the player's settings and changes them in the shared game record. A tap arrives in OnClick
 * by index, flips a flag in the record, redraws the switches from it and then tells the service
 * concerned, so the pictures follow the record and not a copy held here. The comfort switches
 * share one path, FlipComfort, which also saves. The remaining buttons leave the dialog's own
 * state alone and open the chooser, a page or a scene. Without a record the switches do nothing,
 * while closing, links and the tutorial still work.
 */
#include "game/menu/SettingPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/SceneManager.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/RateUsPanel.h"

namespace game {

P38_REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Awake() {
    DialogPanel::Awake();
    // The newest panel takes over Instance without asking; OnDestroy is written to match.
    Instance = this;
    ShowSwitches();
    SetPlain(VersionText, Version);
    // The flag of the language in use from the start, not only after a change.
    ShowFlag();
}

void SettingPanel::ShowFlag() {
    // The language name is the last part of the picture's path, so each language offered needs a
    // picture of that name.
    if (CountryImage) CountryImage->sprite = "Textures/Setting/" + CurrentLanguage::Language();
}

void SettingPanel::OnDestroy() {
    DialogPanel::OnDestroy();
    // Cleared only by its current holder: if another panel has woken since, Instance points to
    // that one and must stay.
    if (Instance == this) Instance = nullptr;
}

// Redraws every switch, whichever one changed. Without a record it leaves the pictures as they
// are.
void SettingPanel::ShowSwitches() {
    if (!GameDataManager::GameData) return;
    const GameData& record = *GameDataManager::GameData;
    if (MusicImage) MusicImage->sprite = record.IsMusicOpen ? sp_music : sp_music_off;
    if (SoundImage) SoundImage->sprite = record.IsSoundOpen ? sp_sound : sp_sound_off;
    ShowSwitch(MotionImage, MotionText, record.ReducedMotion);
    ShowSwitch(ContrastImage, ContrastText, record.HighContrast);
    ShowSwitch(NumbersImage, NumbersText, record.LargerNumbers);
    ShowSwitch(QuickSpinImage, QuickSpinText, record.QuickSpin);
}

void SettingPanel::ShowSwitch(engine::Image* image, engine::Text* state, bool on) {
    if (image) image->sprite = on ? toggle_on : toggle_off;
    if (state) SetLabel(state, on ? "Setting.On" : "Setting.Off");
}

// Takes a pointer to member, so one body serves all four comfort flags:
// FlipComfort(&GameData::QuickSpin) flips just that field. A new switch needs a case in OnClick
// and a line in ShowSwitches.
void SettingPanel::FlipComfort(bool GameData::*flag) {
    GameData* record = GameDataManager::GameData.get();
    if (!record) return;
    record->*flag = !(record->*flag);
    ShowSwitches();
    // Kept at once: a comfort setting must not wait for the app to go to the background.
    SaveService::TrySaveData();
    // Called last, so whatever reacts to it finds the new value already in the record.
    ComfortSettings::Changed();
}

void SettingPanel::OnClick(int index) {
    // Comes before the switch, so the click is requested while the old sound setting still stands,
    // even on the tap that turns sound off.
    PlayClick();
    GameData* record = GameDataManager::GameData.get();
    switch (index) {
        case 0:
            Close();
            break;
        case 1:
            if (!record) break;
            record->IsMusicOpen = !record->IsMusicOpen;
            ShowSwitches();
            // SetMusicStatus is given no value, so the record has to hold the new one before the
            // call.
            if (AudioManager::Init) AudioManager::Init->SetMusicStatus();
            break;
        case 2:
            if (!record) break;
            record->IsSoundOpen = !record->IsSoundOpen;
            ShowSwitches();
            if (AudioManager::Init) AudioManager::Init->SetSoundStatus();
            break;
        case 3:
            if (LanguageChangeObj) LanguageChangeObj->SetActive(true);
            break;
        case 4:
            GameHelper::Feedback();
            break;
        case 5: {
            // The reward and the flag go together: the first tap raises IsRateUs and pays, and
            // later taps skip this block and just open the store page. Without a record nothing is
            // paid, as the payment could not be remembered.
            if (record && !record->IsRateUs) {
                record->IsRateUs = true;
                const auto config = XmlConfigManager::Instance()->XmlConfig;
                Tombstone::Instance().AddResource(config ? config->RateUsReward : 0,
                                                  Tombstone::kChips, "RateUsReward");
            }
            engine::GetUrlOpener().Open(RateUsPanel::StorePage());
            break;
        }
        case 6: {
            const std::string page = BuildSettings::Get("MoreGamesUrl");
            // With no page configured the button does nothing beyond its click.
            if (!page.empty()) engine::GetUrlOpener().Open(page);
            break;
        }
        case 7:
            // The record keeps its TutorialIndex, so the replay ends in the menu without a
            // hand-over.
            Tombstone::Instance().TutorialIndex = 0;
            // The step is reset before the load, so the tutorial scene finds 0 in the ledger when
            // it starts.
            engine::SceneManager::Load("TutorialScene");
            break;
        case 8:
            FlipComfort(&GameData::ReducedMotion);
            break;
        case 9:
            FlipComfort(&GameData::HighContrast);
            break;
        case 10:
            FlipComfort(&GameData::LargerNumbers);
            break;
        case 11:
            FlipComfort(&GameData::QuickSpin);
            break;
        default:
            break;
    }
}

// Reads the language from the record, where ShowFlag asks CurrentLanguage. The chooser is closed
// even when there is no record and the flag stays as it was.
void SettingPanel::RefreshLanguage() {
    if (CountryImage && GameDataManager::GameData)
        CountryImage->sprite = "Textures/Setting/" + GameDataManager::GameData->Language;
    if (LanguageChangeObj) LanguageChangeObj->SetActive(false);
}

void SettingPanel::Fields(engine::FieldTable& f) {
    f.Add("LanguageChangeObj", &SettingPanel::LanguageChangeObj);
    f.Add("MusicImage", &SettingPanel::MusicImage);
    f.Add("SoundImage", &SettingPanel::SoundImage);
    f.Add("CountryImage", &SettingPanel::CountryImage);
    f.Add("sp_music", &SettingPanel::sp_music);
    f.Add("sp_music_off", &SettingPanel::sp_music_off);
    f.Add("sp_sound", &SettingPanel::sp_sound);
    f.Add("sp_sound_off", &SettingPanel::sp_sound_off);
    f.Add("VersionText", &SettingPanel::VersionText);
    f.Add("MotionImage", &SettingPanel::MotionImage);
    f.Add("MotionText", &SettingPanel::MotionText);
    f.Add("ContrastImage", &SettingPanel::ContrastImage);
    f.Add("ContrastText", &SettingPanel::ContrastText);
    f.Add("NumbersImage", &SettingPanel::NumbersImage);
    f.Add("NumbersText", &SettingPanel::NumbersText);
    f.Add("QuickSpinImage", &SettingPanel::QuickSpinImage);
    f.Add("QuickSpinText", &SettingPanel::QuickSpinText);
    f.Add("toggle_on", &SettingPanel::toggle_on);
    f.Add("toggle_off", &SettingPanel::toggle_off);
    f.Method("OnClick", &SettingPanel::OnClick);
    f.Method("BackKeyPress", &SettingPanel::BackKeyPress);
}

}  // namespace game
