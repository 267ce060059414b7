#pragma once
// The round's result over the wheel, once the bets are settled: "WIN +3,500" in gold (the
// net, rolling up from nothing), "Paid 200" when the chips paid back do not beat the stake, or
// a quiet "No win", in the player's language. A straight-up win adds its moment: a burst of
// light behind the winning number, chips thrown from it and its title, for about two seconds.
// A big win (a tier of ResultLine) has a bigger moment, each tier bigger than the last: its
// title ("BIG WIN!", "HUGE WIN!", "MEGA WIN!"), a longer count-up, a wider and faster light and
// more waves of chips, for three to almost five seconds. Quick spin halves a moment; calm
// (reduced motion) keeps the light and title still, throws nothing and says the amount at
// once. Everything stays over the wheel, under the stacks and the chips being paid (the
// table's layers above it), so it never covers them.
//
// The table calls Show at the settlement, EndOfDisplay when the round's display ends (a moment
// still running finishes first) and Hide when a new spin starts.
//
// On the banner node (with a child "Text" that has a LanguageText and a CanvasGroup on the
// node); the moment's parts are its sibling "BigWin": "rays" (the light), "title" (with a
// LanguageText) and "chips" (the pictures thrown). Both nodes rest hidden in the layout.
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
    enum class Motion { Full, Quick, Calm };

    void Show(const ResultLine& result, Motion motion);
    // Fades the banner (and a moment still on) out over `seconds`; 0 at once.
    void Hide(float seconds);
    // The round's display has ended: the banner fades now, or when its moment ends.
    void EndOfDisplay();
    // A moment (straight up or a big win) is on.
    bool MomentShowing() const;
    // How long the moment of `result` lasts with `motion`, in seconds from Show (0: none).
    static float MomentSeconds(const ResultLine& result, Motion motion);

    static void Fields(engine::FieldTable& f);

  private:
    void FindParts();
    void SetAmount(int64_t amount);
    void ShowMoment(Motion motion);
    engine::Routine RollUp(int64_t to, float seconds);

    bool found_ = false;
    ResultLine result_;
    engine::RoutineId rollUp_ = 0;
    double momentEnds_ = 0;  // real time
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
