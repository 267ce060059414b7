#pragma once
// The settings dialog: music and sound switches, the language chooser, the support mail, the
// rating (its reward paid once per record, shared with the rate-us dialog), more games and the
// tutorial replay. Game time stands still while it is up. SettingPanel::Instance while open.
//
// Buttons call OnClick: 0 close, 1 music, 2 sound, 3 language, 4 contact, 5 rate, 6 more
// games, 7 replay the tutorial.
#include <string>

#include "game/menu/DialogPanel.h"

namespace engine {
class Image;
}

namespace game {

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
    void ShowFlag();
};

}  // namespace game
