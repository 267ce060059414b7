#pragma once
// What the video tips dialog shows.
namespace game {

enum class VideoTipStatus {
    None = 0,
    WatchAll = 1,  // the daily limit is reached
    NoAds = 2,     // no video can be shown now
    Reward = 3,    // a video was watched: its chips
};

}  // namespace game
