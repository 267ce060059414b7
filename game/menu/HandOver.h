#pragma once
// The tutorial hand-over of the menu, from the record's TutorialIndex against L, the Id of the
// last entry of the configuration's TutorialItemList (an Id, not a count): 0 = tutorial not
// done, L + 1 = hand-over (only the first room opens, a hand points at it), L + 2 = done.
#include <cstdint>
#include <optional>

namespace game {

struct XmlConfig;

class HandOver {
  public:
    // L, or nothing when the configuration has no tutorial steps (then there is no hand-over).
    static std::optional<int32_t> LastTutorialId(const XmlConfig& config);
    // The record value of the hand-over state (L + 1) and of "done" (L + 2).
    static std::optional<int32_t> HandOverIndex(const XmlConfig& config);
    static std::optional<int32_t> DoneIndex(const XmlConfig& config);
    // True when `tutorialIndex` is the hand-over value of `config`.
    static bool IsHandOver(const XmlConfig& config, int32_t tutorialIndex);
    // The same for the current configuration and record (false when either is missing).
    static bool Active();
    // Ends the hand-over in the record (TutorialIndex = L + 2); nothing outside it.
    static void Finish();
};

}  // namespace game
