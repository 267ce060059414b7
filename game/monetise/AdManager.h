#pragma once
// The cross-promotion service. Its start-up operation does nothing; what it offers is the
// quit dialog's recommendation: on the Amazon build a fixed picture and the Amazon store link
// (setting "AmazonPromoLink"); otherwise one item drawn evenly from the last IsFull group of
// "AD/AdConfig". A missing or unreadable configuration, or a group without items, gives no
// banner. A long-lived service of the first scene: the first copy to wake is
// AdManager::Instance and survives scene loads; a duplicate destroys itself at once.
#include <optional>

#include "engine/core/Component.h"
#include "game/monetise/AdDataList.h"
#include "game/ui/QuitBanner.h"

namespace game {

class AdManager : public engine::Component {
  public:
    static inline AdManager* Instance = nullptr;
    static constexpr const char* AmazonImage = "AD/Full/brightfen_en";

    // Installs the quit dialog's chooser.
    void Awake() override;
    void OnDestroy() override;

    // Does nothing; the cross-promotion is read when the quit dialog opens.
    void InitStart();
    bool started() const { return started_; }

    // The recommendation and its index in its group (-1 for the fixed Amazon item).
    static std::optional<QuitBanner> ChooseRecommendation(int& fullRdm, bool amazon);
    // The same from a read configuration.
    static std::optional<QuitBanner> Choose(const AdDataList& list, int& fullRdm);
    // A link written "{Name}" is the build setting Name; any other is the URL itself.
    static std::string ResolveLink(const std::string& link);

  private:
    bool started_ = false;
};

}  // namespace game
