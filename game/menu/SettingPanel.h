#pragma once
// The settings dialog: music and sound switches, the language chooser, the support mail, the
// rating (its reward paid once per record, shared with the rate-us dialog), more games and the
// tutorial replay. Game time stands still while it is up. SettingPanel::Instance while open.
//
// Buttons call OnClick: 0 close, 1 music, 2 sound, 3 language, 4 contact, 5 rate, 6 more
// games, 7 replay the tutorial; the comfort switches 8 reduced motion, 9 high contrast,
// 10 larger numbers, 11 quick spin (ComfortSettings): each takes effect at once (quick spin
// from the next spin) and the record is saved.
#include <string>

#include "game/ui/DialogPanel.h"

namespace engine {
class Image;
}

namespace game {

struct GameData;

class SettingPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/SettingPanel";
    static constexpr const char* Version = "1.2.3";
    static inline SettingPanel* Instance = nullptr;

    engine::Node* LanguageChangeObj = nullptr;  // the chooser, hidden until asked for
    engine::Image* MusicImage = nullptr;
    engine::Image* SoundImage = nullptr;
    engine::Image* CountryImage = nullptr;
    std::string sp_music = "Textures/Setting/sp_music";
    std::string sp_music_off = "Textures/Setting/sp_music_off";
    std::string sp_sound = "Textures/Setting/sp_sound";
    std::string sp_sound_off = "Textures/Setting/sp_sound_off";
    engine::Text* VersionText = nullptr;
    // The comfort switches: a switch picture and its state in words ("Setting.On" / "Off").
    engine::Image* MotionImage = nullptr;
    engine::Text* MotionText = nullptr;
    engine::Image* ContrastImage = nullptr;
    engine::Text* ContrastText = nullptr;
    engine::Image* NumbersImage = nullptr;
    engine::Text* NumbersText = nullptr;
    engine::Image* QuickSpinImage = nullptr;
    engine::Text* QuickSpinText = nullptr;
    std::string toggle_on = "Textures/Dialog/toggle_on";
    std::string toggle_off = "Textures/Dialog/toggle_off";

    void OnClick(int index);
    void BackKeyPress() { OnClick(0); }
    // After a language change: the flag of the record's language; the chooser closes.
    void RefreshLanguage();

    void Awake() override;
    void OnDestroy() override;
    void OnBack() override { BackKeyPress(); }
    std::string_view BackKey() const override { return "SettingPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

  private:
    void ShowSwitches();
    void ShowSwitch(engine::Image* image, engine::Text* state, bool on);
    // Flips a comfort switch of the record, saves it and redraws what shows it.
    void FlipComfort(bool GameData::*flag);
    void ShowFlag();
};

}  // namespace game
