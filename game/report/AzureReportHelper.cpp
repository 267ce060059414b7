/*
 * Records player actions into a queue and sends them from the frame loop. Update watches for scene
 * changes and runs a real-time countdown. When it expires, ReportDataPost asks ReportDataManager
 * for a due entry and hands it to the Post coroutine, which later passes the outcome back under
 * the entry's guid. Nothing waits for a running Post, so a slow reply can overlap with the next
 * one.
 */
#include "game/report/AzureReportHelper.h"

#include <cstdio>

#include "engine/core/Debugger.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "game/progress/Tombstone.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportForms.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PackageManager.h"
#include "game/shell/TimeManager.h"

namespace game {

P38_REGISTER_COMPONENT(AzureReportHelper);

namespace {

std::string LocalTimeText(const DateTime& t) {
    char text[32];
    // Fixed width with leading zeros, such as "2024-03-05 07:08:09": 19 characters and the
    // terminator, well within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return text;
}

}  // namespace

void AzureReportHelper::Start() {
    lastRealTime = engine::Time::realtimeSinceStartup;
}

void AzureReportHelper::Update() {
    // The first frame of each playable scene is tracked (the first scene itself is not).
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene != lastScene_) {
        // Stored before the record is looked at, so each scene change gets one attempt; returning
        // to a scene after another one counts as a new change.
        lastScene_ = scene;
        if (!scene.empty() && scene != "SplashScene" && GameDataManager::GameData)
            RecordAction("Enter" + scene);
    }

    // Real time: the queue is checked also while a dialog has set the time scale to 0.
    const float now = engine::Time::realtimeSinceStartup;
    // The delay starts at 0, so the first frame checks at once. Overshoot is dropped: with 0.2
    // left, a 5 second stall gives -4.8, and the next frame makes a single check and starts again
    // from 1.
    if (ReportDelayTime > 0) {
        ReportDelayTime -= now - lastRealTime;
    } else {
        ReportDelayTime = 1;
        ReportDataPost();
    }
    lastRealTime = now;
}

void AzureReportHelper::RecordAction(std::string actionName) {
    const GameData* record = GameDataManager::GameData.get();
    // Day 3 is still recorded and day 4 is not.
    if (!record || record->LoginDayCount > kTrackedDays) return;
    // The facts are copied and encoded now, so a post sent later still carries the level and chips
    // of this moment.
    ActionReportFacts facts;
    facts.Time = LocalTimeText(DateTime::DeviceLocalNow());
    facts.UserId = Tombstone::Instance().DataId();
    facts.Level = record->PlayerLevel;
    facts.DayIndex = record->LoginDayCount;
    facts.Chips = record->PlayerChip;
    ReportDataManager::Instance().AddData(
        "UserAction", ReportForms::UserAction(facts, actionName).Encode(), kUserActionPosts);
}

std::string AzureReportHelper::PostUrl(std::string_view base, bool amazon, std::string_view table) {
    return std::string(base) + (amazon ? "v1/RouletteAmazon/" : "v1/RouletteAndroid/") +
           std::string(table);
}

void AzureReportHelper::ReportDataPost() {
    // No network (or no tracing service): the entries wait untouched, their post times and
    // counts as they are, until the device is online again.
    const std::string& base = BuildSettings::Url("TracingBaseUrl");
    if (base.empty() || !PackageManager::IsNetworkReachable(base)) return;
    ReportDataManager& queue = ReportDataManager::Instance();
    if (queue.ReportDataList.empty()) return;
    // The entry is moved into the coroutine's by-value parameter, which keeps it alive across the
    // wait.
    if (auto due = queue.TakeDue(TimeManager::GameNow())) StartRoutine(Post(std::move(*due)));
}

engine::Routine AzureReportHelper::Post(ReportData data) {
    const std::string url = PostUrl(BuildSettings::Url("TracingBaseUrl"),
                                    GameDataManager::Instance()->AmazonVisible, data.table);
    engine::WebHeaders headers;
    if (!data.key.empty()) headers.emplace_back("x-key", data.key);
    headers.emplace_back("Content-Length", std::to_string(data.form.size()));
    headers.emplace_back("x-version", "release");
    headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    auto request = engine::GetWebClient().PostForm(url, data.form, headers);
    // The coroutine frame owns the request, so the raw pointer in the condition stays valid until
    // the wait ends.
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    // Reported on failure too; the guid identifies the entry because the queue may have changed
    // during the wait.
    ReportDataManager::Instance().Affirm(Confirmed(request->Ok(), request->Text()), data.guid);
}

}  // namespace game
