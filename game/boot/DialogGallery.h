#pragma once
// A scene for looking at the dialogs and presentation services by hand and from scripted
// sessions ("--scene DialogGallery"): buttons open each dialog over a menu background, switch
// the language, music and sound, and write the state (time scale, back-key stack, what the
// music stream) to the log. Started on its own it skips the start-up: it makes a record and
// reads the shipped configuration when there is none yet.
#include <string>

#include "engine/core/Component.h"

namespace game {

class DialogGallery : public engine::Component {
  public:
    void Awake() override;
    // Logs the state (LogState) whenever the back-key stack or the time scale changed.
    void LateUpdate() override;

    void OpenAlert(int type);
    void OpenMessage();
    void OpenQuit();
    void OpenRateUs();
    void OpenMoreGames();
    void OpenFavoCard(int index);
    void SetLanguage(std::string name);
    // Switches after a second of real time, so a session can watch an open dialog re-render.
    void SetLanguageLater(std::string name);
    void ToggleMusic();
    void ToggleSound();
    void PlaySound(std::string name);
    // Chips fly into the balance display, which then rolls up by 5000.
    void CollectChips();
    // "gallery: timeScale=0 backKeys=GalleryScene,AlertPanel music=Audios/roulette_bgm
    // playing=True sound=True"
    void LogState();

    static void Fields(engine::FieldTable& f);

  private:
    std::string State() const;
    std::string logged_;
};

}  // namespace game
