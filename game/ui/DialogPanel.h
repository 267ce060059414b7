#pragma once
// What every small dialog does: loaded from "Prefabs/UI/<Name>" under the scene's "Canvas",
// it fills its parent at scale 1, registers with the back key under its own key and game-time
// scale (the back key does what its close button does), plays the click on every button, and
// unregisters when it is removed (or hidden, for a dialog that is kept).
//
//   if (auto* alert = DialogPanel::Open<AlertPanel>("Prefabs/UI/AlertPanel")) alert->Init(1);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {
class Text;
}

namespace game {

class DialogPanel : public engine::Component {
  public:
    // Loads `path` under "Canvas" and returns its T (null, logged, when either is missing).
    template <class T>
    static T* Open(std::string_view path) {
        engine::Node* n = OpenLayout(path);
        T* panel = n ? n->GetComponent<T>() : nullptr;
        if (n && !panel) MissingComponent(path);
        return panel;
    }
    static engine::Node* OpenLayout(std::string_view path);
    // Has the renderer make the pictures of the dialog at `path` ready at the sizes it opens
    // at, over the next frames, and keep them: for a dialog whose first opening must not cost
    // a frame (asked while a scene opens). The layout is built under "Canvas" unwoken and
    // dropped again.
    static void Prepare(std::string_view path);
    // The scene's UI root, or null.
    static engine::Node* Canvas();

    // The key and game-time scale this dialog registers with.
    virtual std::string_view BackKey() const = 0;
    virtual float BackTimeScale() const = 0;
    // The back key: what the close button does (click included).
    virtual void OnBack() {
        PlayClick();
        Close();
    }

    // Removes the dialog (at the end of the frame); it unregisters then.
    void Close();
    // Every button press starts with this.
    static void PlayClick();
    // Shows a text of the "Common" group on `label` through its LanguageText (added when it
    // has none), so that a language switch re-renders it with the same arguments.
    static void SetLabel(engine::Text* label, std::string_view key,
                         std::vector<std::string> args = {}, std::string_view group = "Common");

    // Shows `text` as it is (a caller's text, a number) on `label`; a language switch keeps it.
    static void SetPlain(engine::Text* label, std::string_view text);

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Fills the parent at scale 1.
    void FitParent();
    void RegisterBack();
    void UnregisterBack();
    bool backRegistered() const { return backRegistered_; }

  private:
    static void MissingComponent(std::string_view path);
    bool backRegistered_ = false;
};

}  // namespace game
