#include "game/report/ReportValues.h"

#include "engine/device/SystemLanguage.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PackageManager.h"

namespace game {

ReportValues ReportValues::From(const GameData& record, bool amazon) {
    ReportValues v;
    v.PackageId = amazon ? kAmazonPackageId : kGooglePackageId;
    v.ServerId = record.GroupId;
    // The ledger's DataId rule, read from the record itself so that a report made before
    // the ledger exists (tools, the reissue check) still carries the right id.
    v.UserId = record.QuorLogin ? record.QuorId.value_or(std::string()) : record.DataId;
    v.Version = PackageManager::GetAppVersion();
    v.Lang = engine::SystemLanguageName();
    v.Level = std::to_string(record.PlayerLevel);
    v.ChannelId = record.Referrer.value_or(std::string());
    v.Country = record.Country;
    return v;
}

ReportValues ReportValues::Current() {
    const bool amazon = GameDataManager::Instance()->AmazonVisible;
    if (const GameData* record = GameDataManager::GameData.get()) return From(*record, amazon);
    ReportValues v;
    v.PackageId = amazon ? kAmazonPackageId : kGooglePackageId;
    v.Version = PackageManager::GetAppVersion();
    v.Lang = engine::SystemLanguageName();
    return v;
}

}  // namespace game
