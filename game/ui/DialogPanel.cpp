/*
 * Opens, prepares and closes dialogs under the scene's canvas and ties each one to the back-key
 * stack. Awake fits the panel and registers it; Close or OnDestroy unregisters it, whichever comes
 * first, with backRegistered_ keeping the pair balanced. The label helpers route text through
 * LanguageText where there is one.
 */
#include "game/ui/DialogPanel.h"

#include "engine/core/Debugger.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/LanguageText.h"

namespace game {

engine::Node* DialogPanel::Canvas() {
    return engine::World::Find("Canvas");
}

engine::Node* DialogPanel::OpenLayout(std::string_view path) {
    engine::Node* canvas = Canvas();
    if (!canvas) {
        engine::Debugger::LogError("No Canvas to open " + std::string(path) + " on");
        return nullptr;
    }
    return engine::Resources::LoadLayout(path, canvas);
}

// Does nothing without a renderer or a canvas. A layout that fails to build is logged, and nothing
// is attached.
void DialogPanel::Prepare(std::string_view path) {
    engine::Renderer* renderer = engine::UiPass::renderer;
    engine::Node* canvas = Canvas();
    if (!renderer || !canvas) return;
    std::unique_ptr<engine::Node> tree;
    try {
        tree = engine::LayoutLoader::BuildLayout(path);
    } catch (const engine::LayoutError& e) {
        engine::Debugger::LogError(std::string("Layout error: ") + e.what());
        return;
    }
    // Inactive, nothing in it wakes; under the canvas it takes the places it opens at.
    tree->SetActive(false);
    // Attach takes ownership and leaves `tree` empty, so the raw pointer is used from here on.
    engine::Node* dialog = engine::LayoutLoader::Attach(std::move(tree), canvas);
    dialog->rect().Stretch();  // as the panel's FitParent does when it opens
    for (const engine::Image* image : dialog->GetComponentsInChildren<engine::Image>(true))
        image->Prepare(*renderer);
    engine::Destroy(dialog);
}

void DialogPanel::MissingComponent(std::string_view path) {
    engine::Debugger::LogError(std::string(path) + " has no panel of the expected type");
}

void DialogPanel::Awake() {
    FitParent();
    RegisterBack();
}

void DialogPanel::OnDestroy() {
    UnregisterBack();
}

void DialogPanel::FitParent() {
    rect().Stretch();
    rect().localScale = {1, 1, 1};
}

void DialogPanel::RegisterBack() {
    if (backRegistered_ || !BackKeyManager::Instance) return;
    // The callback holds `this`, so the entry must be gone before the dialog is; OnDestroy sees to
    // that.
    BackKeyManager::Instance->Register(BackKey(), BackTimeScale(), [this] { OnBack(); });
    backRegistered_ = true;
}

void DialogPanel::UnregisterBack() {
    if (!backRegistered_) return;
    // UnRegister removes the topmost entry with the key, so a second call could take another
    // dialog's entry. Clearing the flag makes OnDestroy after Close harmless.
    backRegistered_ = false;
    if (BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey());
}

void DialogPanel::Close() {
    // Unregister now: the dialog underneath (or the scene) owns the back key from this frame.
    UnregisterBack();
    engine::Destroy(node());
}

void DialogPanel::PlayClick() {
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
}

void DialogPanel::SetLabel(engine::Text* label, std::string_view key, std::vector<std::string> args,
                           std::string_view group) {
    if (!label) return;
    auto* lt = label->GetComponent<LanguageText>();
    // A label without one gets one, so that a language switch reaches it too.
    if (!lt) lt = label->node()->AddComponent<LanguageText>();
    lt->SetText(group, key, std::move(args));
}

}  // namespace game

namespace game {

// A label with a LanguageText must be set through it, or a language switch could bring the earlier
// keyed text back. Other labels are written directly.
void DialogPanel::SetPlain(engine::Text* label, std::string_view text) {
    if (!label) return;
    if (auto* lt = label->GetComponent<LanguageText>()) {
        lt->SetPlain(text);
        return;
    }
    label->text = std::string(text);
}

}  // namespace game
