/*
 * Supplies the quit dialog with a picture and a link to recommend. Awake installs a chooser in
 * QuitPanel, which reads the store flag and, when needed, the configuration each time it is
 * called, so nothing is cached here. OnDestroy takes the chooser out again.
 */
#include "game/monetise/AdManager.h"

#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/QuitPanel.h"

namespace game {

P38_REGISTER_COMPONENT(AdManager);

void AdManager::Awake() {
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    QuitPanel::ChooseRecommendation = [](int& fullRdm) {
        return ChooseRecommendation(fullRdm, GameDataManager::Instance()->AmazonVisible);
    };
}

void AdManager::OnDestroy() {
    // Checked before the instance is released, and only the holder passes, so a duplicate going
    // away leaves the chooser in place.
    if (Instance == this) QuitPanel::ChooseRecommendation = nullptr;
    engine::ReleaseSingleInstance(Instance, this);
}

void AdManager::InitStart() {
    started_ = true;
}

std::string AdManager::ResolveLink(const std::string& link) {
    // "{Shop}" looks up the setting Shop. A bare "{}" holds no name and is returned unchanged.
    if (link.size() > 2 && link.front() == '{' && link.back() == '}')
        return BuildSettings::Get(link.substr(1, link.size() - 2));
    return link;
}

std::optional<QuitBanner> AdManager::Choose(const AdDataList& list, int& fullRdm) {
    const ::game::AdData* full = nullptr;
    for (const AdData& group : list.AdData)
        if (group.IsFull) full = &group;
    if (!full || full->AdItem.empty()) return std::nullopt;
    const int32_t count = static_cast<int32_t>(full->AdItem.size());
    // Each item owns 100 numbers: with 3 items the draw is from 0 to 299, and 250 / 100 gives
    // index 2. This needs Range to leave out its upper bound, since 300 would give index 3, past
    // the end.
    const int32_t c = engine::GetRandom().Range(0, count * 100);
    fullRdm = c / 100;
    const ::game::AdItem& item = full->AdItem[static_cast<size_t>(fullRdm)];
    return QuitBanner{item.Image, ResolveLink(item.Link)};
}

std::optional<QuitBanner> AdManager::ChooseRecommendation(int& fullRdm, bool amazon) {
    if (amazon) {
        fullRdm = -1;
        return QuitBanner{AmazonImage, BuildSettings::Get("AmazonPromoLink")};
    }
    auto list = AdDataList::Load();
    if (!list) return std::nullopt;
    return Choose(*list, fullRdm);
}

}  // namespace game
