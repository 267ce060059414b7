#pragma once
// Owner of the player record, a long-lived service of the first scene. Start-up (step 4)
// calls InitStart, which loads or creates the record, fixes it up against the configuration,
// starts the ledger and sets step 6. Every Part reads and writes GameDataManager::GameData
// directly; SaveService (game/progress, above the record and the ledger) writes it back.
//
// The app-wide lifecycle duties (frame rate, screen sleep, play-time counting) belong to the
// start-up side.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"

namespace game {

class GameDataManager : public engine::Component {
  public:
    // The key of the record in the key/value store.
    static constexpr const char* DataKey = "GameData";
    // Where a stored record that could not be read is kept for support, instead of being
    // overwritten by the fresh record's first save ("GameData.Unreadable", then ".2" ... ".5").
    static constexpr const char* UnreadableDataKey = "GameData.Unreadable";
    // Where a stored record is kept as it was when some of its values had to be brought into
    // range on load ("GameData.OutOfRange", then ".2" ... ".5").
    static constexpr const char* OutOfRangeDataKey = "GameData.OutOfRange";
    static constexpr int kUnreadableCopies = 5;
    // The number of the record's last save, stored beside it and in the record's copy outside
    // the store (engine::RecordCopy): the copy is taken when the store has no record, one
    // that does not read, or one of an earlier save.
    static constexpr const char* SaveNumberKey = "GameData.Saves";
    // The round whose number is drawn but whose winnings are not yet in the record, stored
    // with the record by every save until the round is booked (SaveService): a launch after
    // the game was cut off mid-round books it (StartupHooks::BookRoundInFlight), so a shown
    // result is never lost and a loss never undone.
    static constexpr const char* RoundKey = "RoundInFlight";

    // The service object of the first scene; before one wakes (tools, tests) a process-wide
    // detached instance.
    static GameDataManager* Instance();

    // The record; null until InitStart ran.
    static std::unique_ptr<::game::GameData> GameData;

    bool AmazonVisible = false;  // the Amazon Appstore flavour of the build

    // A tutorial index at or below this on quit means the first tutorial was left in the
    // middle; it is then stored as kTutorialSkipped (past the tutorial and its hand-over).
    static constexpr int32_t kLastTutorialStep = 21;
    static constexpr int32_t kTutorialSkipped = 23;

    // Single-instance rule; then (also for a duplicate about to go) 30 frames per second and
    // a screen that never sleeps.
    void Awake() override;
    void OnDestroy() override;
    // Once the ledger is initialised: adds the frame's game time to the LoveRoulette counter.
    void Update() override;
    // Logs "### OnApplicationPause True/False" (SaveService, beside it, saves).
    void OnApplicationPause(bool paused) override;
    // Leaving in the middle of a first tutorial skips it for good (SaveService, beside it,
    // then saves the record).
    void OnApplicationQuit() override;
    // AmazonVisible = the "BillingMode" resource names the Amazon Appstore ({"androidStore":
    // "AmazonAppStore"}); false when it is missing, unreadable or names anything else.
    void CheckAmazonVisible();

    // Start-up step 4: LoadData, a fresh record when there is none (InitCoin chips), the
    // device country, the lists sized to the configuration, the version migration, the clock
    // check, the ledger, LaunchCount + 1, step 6. Needs XmlConfigManager's configuration.
    void InitStart();
    // GameData = the stored record, or its copy outside the store when that is of a later save
    // or the store's does not read; null when neither is there or reads (logged; an unreadable
    // text is copied under UnreadableDataKey). A field that does not read takes its default
    // alone; values outside what the game can reach are brought into range (RecordRange), the
    // text as it was kept under OutOfRangeDataKey.
    static void LoadData();
    // The round in flight saved with the record LoadData took (the store's RoundKey, or the
    // copy's journal; empty: none): only the round of that very save is booked, so a copy that
    // holds the booked round is never paid again from a store left behind at the press.
    static const std::string& LoadedRoundInFlight() { return loadedRound_; }
    // Writes GameData under DataKey with the next save number and flushes the store, then
    // writes the record's copy outside the store with the round in flight stored beside it.
    // True when the store's flush succeeded. For SaveService, which saves everything else
    // beside it (the round in flight first); encoding failures are thrown.
    static bool StoreRecord();

    // Grows the record's per-item lists (group flags, favo dates, achievement progress) to the
    // configuration's sizes; they never shrink. InitStart does it, and XmlConfigManager again
    // when a server copy with more items becomes current during the run.
    static void FitToConfig(::game::GameData& record, const XmlConfig& config);

    // The ledger was initialised in this launch (the play-time counter runs from then on).
    bool tombstoneInit() const { return tombstoneInit_; }

  private:
    // Keeps `text` under `key` (then key.2 ... key.5) unless that very text is kept already.
    static void KeepAside(const char* key, const std::string& text, const char* what);

    static inline GameDataManager* instance_ = nullptr;
    static inline int64_t saveNumber_ = 0;  // of the last save loaded or made
    static inline std::string loadedRound_;
    bool tombstoneInit_ = false;
};

}  // namespace game
