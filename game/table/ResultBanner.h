#pragma once
// The round's result over the wheel, once the bets are settled: "WIN +3,500" in gold (the
// net, rolling up from nothing), "Paid 200" when the chips paid back do not beat the stake, or
// a quiet "No win", in the player's language. A straight-up win adds its moment: a burst of
// light behind the winning number, chips thrown from it and its title, for about two seconds;
// calm (reduced motion) keeps the light still and throws nothing. The table calls Show at the
// settlement and Hide when the round's display ends or a new spin starts.
//
// On the banner node (with a child "Text" that has a LanguageText and a CanvasGroup on the
// node); the straight-up parts are its sibling "BigWin": "rays" (the light), "title" and
// "chips" (the pictures thrown). Both nodes rest hidden in the layout.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/rules/ResultLine.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class LanguageText;

class ResultBanner : public engine::Component {
  public:
    void Show(const ResultLine& result, bool calm);
    // Fades the banner (and a straight-up moment still on) out over `seconds`; 0 at once.
    void Hide(float seconds);

    static void Fields(engine::FieldTable& f);

  private:
    void FindParts();
    void SetAmount(int64_t amount);
    void ShowStraightUp(bool calm);
    engine::Routine RollUp(int64_t to);

    bool found_ = false;
    ResultLine result_;
    engine::RoutineId rollUp_ = 0;
    engine::CanvasGroup* group_ = nullptr;
    engine::Image* plate_ = nullptr;
    engine::Text* text_ = nullptr;
    LanguageText* label_ = nullptr;
    engine::Node* bigWin_ = nullptr;
    engine::CanvasGroup* bigWinGroup_ = nullptr;
    engine::Node* rays_ = nullptr;
    engine::Node* title_ = nullptr;
    engine::Node* chips_ = nullptr;
};

}  // namespace game
