// The report queue's retry rule, its cap, the confirmation by GUID, and its stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/report/AzureReportHelper.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "platform/TempFolder.h"

namespace {

using game::DateTime;
using game::ReportDataManager;

// Each test gets its own store in a temporary folder. The queue is a single shared object that
// reads the store when it is first used after Reset, so the store has to be in place before that
// first use.
class ReportQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_.Path()));
        ReportDataManager::Reset();
    }
    void TearDown() override {
        // The queue goes first and the store second, so no queue is left over that belongs to a
        // removed store. The folder is a member and is destroyed only after this method has run.
        ReportDataManager::Reset();
        engine::SetKeyValueStore(nullptr);
    }
    static ReportDataManager& Queue() { return ReportDataManager::Instance(); }
    // Returns just the bodies, front to back, so that a test can check the order of the queue in
    // one comparison.
    static std::vector<std::string> Forms() {
        std::vector<std::string> out;
        for (const auto& d : Queue().ReportDataList)
            out.push_back(d.form);
        return out;
    }

    p38test::TempFolder folder_;
    const DateTime t0_ = DateTime::FromParts(2026, 12, 22, 20, 0, 0);
};

// An entry stays only while it is unconfirmed and has posts left. Confirmation needs a reply whose
// text is exactly SUCCESS: other capitals or a trailing line break do not count, and neither does
// the right text without a reply. With two posts allowed, a failed first post keeps the entry and
// a failed second one drops it.
TEST_F(ReportQueueTest, ReplyAndPostsSoFarDecideWhetherAnEntryStays) {
    struct Case {
        bool replied;
        const char* text;
        int32_t postsBefore;  // retryCount before this post
        bool kept;
    } cases[] = {
        {true, "SUCCESS", 0, false},  {true, "SUCCESS", 1, false}, {true, "success", 0, true},
        {true, "SUCCESS\n", 0, true}, {true, "", 0, true},         {true, "FAIL", 1, false},
        {false, "SUCCESS", 0, true},  {false, "", 0, true},        {false, "", 1, false},
        {true, "OK", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.replied ? " replied" : " failed") + " after " +
                     std::to_string(c.postsBefore));
        ReportDataManager::Reset();
        Queue().AddData("UserAction", "Action=A", game::AzureReportHelper::kUserActionPosts);
        // The count is set directly instead of posting for real, so the entry's time is untouched
        // and it is due at once.
        Queue().ReportDataList.back().retryCount = c.postsBefore;
        auto posted = Queue().TakeDue(t0_);
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->retryCount, c.postsBefore + 1);
        Queue().Affirm(game::AzureReportHelper::Confirmed(c.replied, c.text), posted->guid);
        EXPECT_EQ(Queue().ReportDataList.size(), c.kept ? 1u : 0u);
    }
}

TEST_F(ReportQueueTest, AnUnconfirmedEntryIsPostedTwiceThirtySecondsApartThenDropped) {
    Queue().AddData("UserAction", "Action=A", 2);
    Queue().AddData("UserAction", "Action=B", 2);
    Queue().AddData("UserAction", "", 2);  // an empty body is not queued
    ASSERT_EQ(Forms(), (std::vector<std::string>{"Action=A", "Action=B"}));

    // TakeDue returns a copy with the post already counted and the next time already set. The
    // entry itself moves to the back, so one that fails does not hold up those behind it.
    auto a = Queue().TakeDue(t0_);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->form, "Action=A");
    EXPECT_EQ(a->PostTime, t0_.AddSeconds(30));
    EXPECT_EQ(Forms(), (std::vector<std::string>{"Action=B", "Action=A"})) << "A went to the back";
    auto b = Queue().TakeDue(t0_.AddSeconds(1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->form, "Action=B");

    EXPECT_FALSE(Queue().TakeDue(t0_.AddSeconds(29))) << "nothing due before 30 s";
    EXPECT_FALSE(Queue().TakeDue(t0_.AddSeconds(30))) << "due strictly after its time";
    // B was posted one second after A and is due only after 31 seconds, so at 30.5 A is the one
    // entry that can be returned.
    auto again = Queue().TakeDue(t0_.AddSeconds(30.5));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->form, "Action=A");
    // The second post uses up the allowance, so the entry leaves the queue when it is taken,
    // without waiting for the reply.
    EXPECT_EQ(again->retryCount, 2);
    EXPECT_EQ(Forms(), (std::vector<std::string>{"Action=B"})) << "gone after its last post";
    Queue().Affirm(true, again->guid);  // a late confirmation of a dropped entry is harmless
    EXPECT_EQ(Forms(), (std::vector<std::string>{"Action=B"}));
}

// The wait after post n is 30 * 2^(n-1) seconds: 30, 60, 120. The fourth post is the last one
// allowed, so it sets no further wait and empties the queue.
TEST_F(ReportQueueTest, TheWaitDoublesWithEachPostOfALongerAllowance) {
    Queue().AddData("UserAction", "Action=A", 4);
    DateTime now = t0_;
    for (double wait : {30.0, 60.0, 120.0}) {
        auto posted = Queue().TakeDue(now);
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->PostTime, now.AddSeconds(wait));
        // An entry is due only after its time, not at it, so the clock goes a millisecond further.
        now = posted->PostTime.AddSeconds(0.001);
    }
    ASSERT_TRUE(Queue().TakeDue(now));
    EXPECT_TRUE(Queue().ReportDataList.empty());
}

TEST_F(ReportQueueTest, TheQueueIsCappedDroppingTheOldestWithALogLine) {
    engine::LogCapture log;
    // Three more than the cap are added, so 0, 1 and 2 are pushed out and 3 is the new front. The
    // newest entry is kept.
    for (size_t i = 0; i < ReportDataManager::kMaxCount + 3; ++i)
        Queue().AddData("UserAction", "n=" + std::to_string(i), 2);
    ASSERT_EQ(Queue().ReportDataList.size(), ReportDataManager::kMaxCount);
    EXPECT_EQ(Queue().ReportDataList.front().form, "n=3");
    EXPECT_EQ(Queue().ReportDataList.back().form,
              "n=" + std::to_string(ReportDataManager::kMaxCount + 2));
    EXPECT_TRUE(log.Contains("ReportDataList is full"));
}

TEST_F(ReportQueueTest, SavedQueueReadsBackInTheRecordsEncoding) {
    Queue().AddData("UserAction", "Time=2026-12-22+20%3A00%3A00&Action=A", 2);
    Queue().AddData("UserAction", "Action=B", 2, "k1");
    // One entry is posted before saving, so the stored queue holds both states: A at the back with
    // a count and a later time, and B not yet posted.
    ASSERT_TRUE(Queue().TakeDue(t0_));
    const auto before = Queue().ReportDataList;
    ASSERT_TRUE(Queue().Save());

    const std::string xml =
        game::GZipHelper::Decompress(*game::SaveDataHelper::GetStored(ReportDataManager::DataKey));
    EXPECT_NE(xml.find("<ArrayOfReportData"), std::string::npos);
    EXPECT_NE(xml.find("<table>UserAction</table><key>k1</key><form>QWN0aW9uPUI=</form>"),
              std::string::npos)
        << xml;
    // B has not been posted, so it still has the smallest date. That is what makes a new entry due
    // at any present time.
    EXPECT_NE(xml.find("<PostTime>0001-01-01T00:00:00</PostTime>"), std::string::npos);

    ReportDataManager::Reset();
    // After Reset this call builds the queue from the store again, and the order and the state of
    // the posts have to survive.
    EXPECT_EQ(Queue().ReportDataList, before) << "a restart finds the same queue";
}

TEST_F(ReportQueueTest, AnUnreadableStoredQueueStartsEmptyWithAnError) {
    // The text is stored before the queue is first used, because loading happens at that moment.
    // The log capture has to be running by then too, or the error would be missed.
    ASSERT_TRUE(game::SaveDataHelper::Store(ReportDataManager::DataKey, "not base64!"));
    engine::LogCapture log;
    EXPECT_TRUE(Queue().ReportDataList.empty());
    EXPECT_GT(log.ErrorCount(), 0);
}

}  // namespace
