/*
 * Builds each table's form from values passed in, without sending or storing anything. All but the
 * play-tracking form start from the same three identifying fields, then append their own in a
 * fixed order. Optional values are left out entirely when empty, while the others are sent even if
 * empty. Filter is applied only to selected values, so a new field has to choose for itself.
 */
#include "game/report/ReportForms.h"

namespace game {

namespace {

// Tests single bytes against ASCII, so each byte of a multi-byte UTF-8 character is rejected.
bool Kept(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '(' || c == ')' || c == '.' || c == '-';
}

// PackageId, ServerId, UserId: the head of every report of the report service.
ReportForm Head(const ReportValues& v) {
    ReportForm form;
    form.AddField("PackageId", v.PackageId);
    form.AddField("ServerId", v.ServerId);
    form.AddField("UserId", v.UserId);
    return form;
}

}  // namespace

// Rejected characters are deleted, not replaced: "Android OS 13 / API-33" becomes
// "AndroidOS13API-33". Text made up only of such characters comes back empty.
std::string ReportForms::Filter(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (Kept(c)) kept += c;
    return kept;
}

ReportForm ReportForms::Login(const ReportValues& v, const DeviceReportFacts& device) {
    ReportForm form = Head(v);
    form.AddField("Country", v.Country);
    form.AddFieldIfAny("ChannelId", v.ChannelId);
    form.AddField("Lang", v.Lang);
    form.AddField("Brand", device.Brand);
    form.AddField("OsVersion", Filter(device.OsVersion));
    // Width comes first, in pixels: 1080 by 2400 is sent as "1080x2400".
    form.AddField("Resolution",
                  std::to_string(device.ScreenWidth) + "x" + std::to_string(device.ScreenHeight));
    form.AddField("Version", v.Version);
    form.AddField("Level", v.Level);
    return form;
}

ReportForm ReportForms::UserInfo(const ReportValues& v) {
    ReportForm form = Head(v);
    form.AddField("Level", v.Level);
    return form;
}

ReportForm ReportForms::Pay(const ReportValues& v, std::string_view orderId,
                            std::string_view payType, std::string_view goodsId, int32_t goodsAmount,
                            std::string_view currency, int64_t buyAmount, int64_t balance) {
    ReportForm form = Head(v);
    form.AddField("OrderId", std::string(orderId));
    form.AddField("Version", v.Version);
    form.AddField("Country", v.Country);
    // Only the pay type is filtered here; the order and goods ids go in unchanged, so they still
    // match the ids the caller knows.
    form.AddField("PayType", Filter(payType));
    form.AddFieldIfAny("ChannelId", v.ChannelId);
    form.AddField("Lang", v.Lang);
    form.AddField("Level", v.Level);
    form.AddField("GoodsId", std::string(goodsId));
    form.AddField("Num", std::to_string(goodsAmount));
    // Three values share one field, split by colons: currency "Chips", amount 500 and balance 1500
    // give "Chips:500:1500".
    form.AddField("Coin", std::string(currency) + ":" + std::to_string(buyAmount) + ":" +
                              std::to_string(balance));
    return form;
}

ReportForm ReportForms::CoinItem(const ReportValues& v, std::string_view lostItem,
                                 std::string_view lostCoin, std::string_view lostReason,
                                 std::string_view gainItem, std::string_view gainCoin,
                                 std::string_view gainReason) {
    ReportForm form = Head(v);
    form.AddField("Version", v.Version);
    form.AddFieldIfAny("ChannelId", v.ChannelId);
    // Unlike in the login and pay forms, the language passes through Filter here.
    form.AddField("Lang", Filter(v.Lang));
    form.AddField("Level", v.Level);
    // A change that only gains chips therefore carries no Lost fields at all, rather than empty
    // ones.
    form.AddFieldIfAny("LostItem", std::string(lostItem));
    form.AddFieldIfAny("LostCoin", std::string(lostCoin));
    form.AddFieldIfAny("LostReason", std::string(lostReason));
    form.AddFieldIfAny("GainItem", std::string(gainItem));
    form.AddFieldIfAny("GainCoin", std::string(gainCoin));
    form.AddFieldIfAny("GainReason", std::string(gainReason));
    return form;
}

ReportForm ReportForms::UserAction(const ActionReportFacts& facts, std::string_view actionName) {
    // Does not start from Head: this form has no PackageId or ServerId, and its UserId comes from
    // the action facts.
    ReportForm form;
    form.AddField("Time", facts.Time);
    form.AddField("UserId", facts.UserId);
    form.AddField("Level", std::to_string(facts.Level));
    form.AddField("DayIndex", std::to_string(facts.DayIndex));
    form.AddField("Chips", std::to_string(facts.Chips));
    form.AddField("Action", std::string(actionName));
    return form;
}

}  // namespace game
