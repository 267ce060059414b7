#pragma once
// The forms of the report tables, field by field in the order the report service reads them.
// Plain code: every value is passed in.
//   "Login"      at each start-up, once the player is registered with the user center
//   "UserInfo"   at each level-up on the table
//   "Pay"        after a completed purchase
//   "CoinItem"   at every change of the chip balance
//   "UserAction" the queued play-tracking report (AzureReportHelper::RecordAction)
#include <cstdint>
#include <string>
#include <string_view>

#include "game/report/ReportForm.h"
#include "game/report/ReportValues.h"

namespace game {

struct DeviceReportFacts {
    std::string Brand;      // the device model as the platform names it
    std::string OsVersion;  // the operating-system description (filtered in the form)
    int ScreenWidth = 0;    // pixels
    int ScreenHeight = 0;
};

// The play-tracking values of a "UserAction" report.
struct ActionReportFacts {
    std::string Time;  // the device's local time, "yyyy-MM-dd HH:mm:ss"
    std::string UserId;
    int32_t Level = 1;
    int32_t DayIndex = 0;  // LoginDayCount
    int64_t Chips = 0;     // PlayerChip
};

class ReportForms {
  public:
    static ReportForm Login(const ReportValues& v, const DeviceReportFacts& device);
    static ReportForm UserInfo(const ReportValues& v);
    static ReportForm Pay(const ReportValues& v, std::string_view orderId, std::string_view payType,
                          std::string_view goodsId, int32_t goodsAmount, std::string_view currency,
                          int64_t buyAmount, int64_t balance);
    // Each of the six values is sent only when not empty.
    static ReportForm CoinItem(const ReportValues& v, std::string_view lostItem,
                               std::string_view lostCoin, std::string_view lostReason,
                               std::string_view gainItem, std::string_view gainCoin,
                               std::string_view gainReason);
    static ReportForm UserAction(const ActionReportFacts& facts, std::string_view actionName);

    // Deletes every character outside letters, digits and _ : ( ) . -
    static std::string Filter(std::string_view text);
};

}  // namespace game
