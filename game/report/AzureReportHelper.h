#pragma once
// The queued play-tracking reports: RecordAction queues a "UserAction" report (for a player's
// first three days only), and the pump posts the queue to the tracing service about once per
// second of real time (also while a dialog stands the game still), one due entry per check,
// with ReportDataManager's retry rule. A post succeeds when the reply is exactly "SUCCESS";
// the entry is then removed.
//
// The component sits on the ReportHelper service object of the first scene, so it lives as
// long as the game. Which moments are tracked: each playable scene that opens records
// "Enter" + its name ("EnterMenuScene", "EnterPlayScene", ...), the funnel of a new player's
// first days; layouts may bind more with the method "RecordAction" (one text argument).
//
// The tracing base URL is the build setting "TracingBaseUrl" (ending in "/"); empty means
// no network: the pump does nothing and entries keep their times.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace game {

struct ReportData;

class AzureReportHelper : public engine::Component {
  public:
    static constexpr int32_t kUserActionPosts = 2;
    static constexpr int32_t kTrackedDays = 3;

    float ReportDelayTime = 0;  // seconds of real time until the next queue check
    float lastRealTime = 0;     // real time at the previous frame

    void Start() override;
    void Update() override;

    // Queues a "UserAction" report of `actionName` while the record's LoginDayCount is at most 3.
    void RecordAction(std::string actionName);

    // One queue check: posts the first due entry, if there is a network and one is due.
    void ReportDataPost();

    // A post is confirmed when it got a reply (no error) whose text is exactly "SUCCESS".
    static bool Confirmed(bool replied, std::string_view text) {
        return replied && text == "SUCCESS";
    }

    // The tracing service's URL for `table`: base + "v1/RouletteAndroid/" (or "RouletteAmazon/"
    // on the Amazon build) + table.
    static std::string PostUrl(std::string_view base, bool amazon, std::string_view table);

    static void Fields(engine::FieldTable& f) {
        f.Method("RecordAction", &AzureReportHelper::RecordAction);
    }

  private:
    engine::Routine Post(ReportData data);
    std::string lastScene_;
};

}  // namespace game
