#pragma once
// The values every report carries, taken at the moment a report is made: the package id of
// the build's store, the record's group and user ids, the app version, the device's language,
// the player's level, the record's country and install channel.
#include <string>

namespace game {

struct GameData;

struct ReportValues {
    static constexpr const char* kGooglePackageId = "com.tarnwick.games.roulette.android";
    static constexpr const char* kAmazonPackageId = "com.tarnwick.games.roulette.amazon";

    std::string PackageId = kGooglePackageId;
    std::string ServerId;   // the record's GroupId
    std::string UserId;     // QuorId once logged in to the user center, else the record's DataId
    std::string Version;    // the app version
    std::string Lang;       // the system language's English name ("English")
    std::string Level;      // PlayerLevel in decimal
    std::string ChannelId;  // the record's Referrer; sent only when not empty
    std::string Country;    // the record's Country

    // From `record`, the store flavour and the device.
    static ReportValues From(const GameData& record, bool amazon);
    // From GameDataManager::GameData and GameDataManager's flavour; defaults without a record.
    static ReportValues Current();
};

}  // namespace game
