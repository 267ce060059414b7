#pragma once
// Saving the player's progress: the one way the record reaches storage. It sits above the
// record (GameDataManager) and the ledger (Tombstone), so it calls both: the ledger credits
// its pending pots and writes its histories and favo state into the record, the record is
// stamped with the exit time and written, and the report list is stored beside it in the same
// flush (StartupHooks::StageReportList, the report queue's). When saves keep failing the player is
// told once a launch (StartupHooks::SavesFailing).
//
// As a component on the first scene's record node (after GameDataManager) it saves when the
// app goes to the background and when it quits. What must reach the disk at once (a round
// booked, a purchase credited, a reward collected) calls SaveData or TrySaveData.
#include <string>

#include "engine/core/Component.h"

namespace game {

class SaveService : public engine::Component {
  public:
    // Writes everything (the ledger's pots and lists, the exit time, the record, the report
    // list). True only when all of it reached the disk; false when there is no record or the
    // store could not flush. Encoding failures are thrown. When kFailedSavesToTell saves in a
    // row did not reach the disk, the player is told, once a launch.
    static constexpr int kFailedSavesToTell = 2;
    static bool SaveData();
    // SaveData for the pause and quit hooks and the game's own saves: any failure is logged,
    // never thrown.
    static bool TrySaveData() noexcept;
    // A new launch (the record was just loaded): saves that keep failing are told again.
    static void NewLaunch();
    // The table's round in flight (its text, GameDataManager::RoundKey), written by every
    // save from now on; empty once the round is booked in the ledger, so the next save removes
    // it with the record that holds the winnings.
    static void SetRoundInFlight(std::string journal) { roundInFlight_ = std::move(journal); }

    // Going to the background saves; so does quitting.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    static void CountSave(bool saved);

    static inline int failedSaves_ = 0;
    static inline bool toldSavesFailing_ = false;
    static inline std::string roundInFlight_;
};

}  // namespace game
