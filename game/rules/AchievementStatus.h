#pragma once
// The 24 achievements by index: position in the configuration's AchievementInfoList and in the
// record's AchieveCompleteInfoList.
#include <cstdint>

namespace game {

enum class AchievementStatus : int32_t {
    GetitStraight = 0,
    BananaSplit = 1,
    Streetalicious = 2,
    TheCornerist = 3,
    SixSigma = 4,
    TheTrioh = 5,
    TopoftheLine = 6,
    DodgetheColumns = 7,
    BytheDozen = 8,
    FirstEighteenMatch = 9,
    SecondEighteenMatch = 10,
    BreakEven = 11,
    OddManOut = 12,
    RedasARose = 13,
    BlackasACrow = 14,
    ZeroHero = 15,
    ZeroIn = 16,
    TooLucky = 17,
    LoveRoulette = 18,  // counter in seconds, goals in hours
    SpinFever = 19,
    AMonthStreak = 20,
    LuckyDuck = 21,
    TheBlackSheep = 22,
    VideoLover = 23,
};

inline constexpr int32_t kAchievementStatusCount = 24;

}  // namespace game
