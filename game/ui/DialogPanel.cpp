/*
 * A layout is attached to the node found as "Canvas"; Awake stretches it over its parent and
 * registers the back key, and Close or OnDestroy gives that registration up. backRegistered_ ties
 * these together, so a registration is undone once, whichever of the two comes first. The label
 * helpers write through LanguageText where they can, since that component decides whether a
 * language switch replaces the text.
 */
#include "game/ui/DialogPanel.h"

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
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
    // With no manager yet the flag stays false, so a later call can still register.
    if (backRegistered_ || !BackKeyManager::Instance) return;
    // The callback holds a raw this, so the registration must end before the panel does. BackKey()
    // is asked again on unregistering and has to return the same key then.
    BackKeyManager::Instance->Register(BackKey(), BackTimeScale(), [this] { OnBack(); });
    backRegistered_ = true;
}

void DialogPanel::UnregisterBack() {
    if (!backRegistered_) return;
    // Cleared even when the manager is already gone, so OnDestroy after Close does nothing.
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

void DialogPanel::SetPlain(engine::Text* label, std::string_view text) {
    if (!label) return;
    // Writing label->text directly would leave the old file and key in place, and the next
    // language switch would bring the old text back.
    if (auto* lt = label->GetComponent<LanguageText>()) {
        lt->SetPlain(text);
        return;
    }
    label->text = std::string(text);
}

}  // namespace game
