/*
 * Chooses the tuning document the game runs on and publishes it through XmlConfig. InitStart takes
 * the cached copy when its version stamp matches, otherwise the shipped one, so a document is in
 * place before the download begins. The server copy may later replace it, refit the loaded record
 * and refresh the cache for the next launch. Each candidate is parsed before XmlConfig is
 * assigned, so a refused one leaves the current document standing.
 */
#include "game/shell/XmlConfigManager.h"

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/core/SingleInstance.h"
#include "engine/net/WaitForRequest.h"
#include "engine/net/WebClient.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"

namespace game {

P38_REGISTER_COMPONENT(XmlConfigManager);

namespace {

const std::string kVersionText = std::to_string(XmlConfig::VersionId);

// The document to play by; what it differs in from the shipped tuning goes to the log.
std::shared_ptr<const XmlConfig> Playable(const ConfigDocument& doc, std::string_view source) {
    for (const ConfigProblem& p : doc.Warnings)
        engine::Debugger::Warn("XmlConfigManager: the {0} configuration: {1}", source, p.Text());
    // Shared ownership lets a reader that still holds the previous document go on using it after a
    // newer one is published.
    return doc.XmlConfig;
}

}  // namespace

XmlConfigManager* XmlConfigManager::Instance() {
    // Created on the first call and used while no component has claimed instance_. A document
    // loaded into it is not handed over to a component that wakes later.
    static XmlConfigManager detached;
    return instance_ ? instance_ : &detached;
}

void XmlConfigManager::Awake() {
    engine::ClaimSingleInstance(instance_, this);
}

void XmlConfigManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance_, this);
}

void XmlConfigManager::InitStart() {
    // Loading comes before step 4, so the step is announced with a document in place. If the
    // shipped copy is unusable too, the exception leaves here and step 4 is not set.
    LoadCacheConfig();
    StartupHooks::Step(4);
    // The detached instance has no node to own the routine; it lives as long as the process.
    engine::Routines::Start(LoadServerConfig(), node() ? this : nullptr);
}

// Returns true when the cached copy is in use and false when the shipped one was loaded instead;
// having neither is reported by LoadLocalConfig's exception.
bool XmlConfigManager::LoadCacheConfig() {
    if (SaveDataHelper::ContainKey(ConfigName) && SaveDataHelper::ContainKey(VersionName)) {
        auto version = SaveDataHelper::Get<std::string>(VersionName);
        if (version && *version == kVersionText) {
            if (auto text = SaveDataHelper::Get<std::string>(ConfigName)) {
                try {
                    // A ConfigError is thrown before the assignment, so control simply falls
                    // through to the shipped copy below, as it does when the stored text cannot be
                    // read.
                    XmlConfig = Playable(ParseConfigDocument(std::move(*text)), "cached");
                    engine::Debugger::Log("XmlConfigManager: the cached configuration is current");
                    return true;
                } catch (const ConfigError& e) {
                    engine::Debugger::Error(
                        "XmlConfigManager: the cached configuration is unusable ({0}); using "
                        "the shipped copy",
                        e.what());
                }
            }
        } else {
            engine::Debugger::Log(
                "XmlConfigManager: the cached configuration is of another "
                "version; using the shipped copy");
        }
    }
    LoadLocalConfig();
    return false;
}

void XmlConfigManager::LoadLocalConfig() {
    auto bytes = engine::Resources::LoadBytes(LocalConfigPath);
    if (!bytes) {
        engine::Debugger::LogError(
            "XmlConfigManager: the shipped configuration Data/config "
            "is missing; the game cannot start");
        // No further copy is left to fall back on, so the error goes to the caller instead of
        // leaving XmlConfig unset.
        throw ConfigError("the shipped configuration Data/config is missing");
    }
    try {
        XmlConfig =
            Playable(DecodeConfigDocument(*bytes, BuildSettings::Get("EncryptKey")), "shipped");
    } catch (const ConfigError& e) {
        engine::Debugger::Error(
            "XmlConfigManager: the shipped configuration Data/config is unusable ({0}); the "
            "game cannot start",
            e.what());
        throw;
    }
    engine::Debugger::Log("XmlConfigManager: the shipped configuration is current");
}

std::string XmlConfigManager::ServerConfigUrl() {
    std::string base = BuildSettings::Url("ConfigBaseUrl");
    if (base.empty()) return {};
    // With VersionId 120 the name ends in config_120.bytes, so each document version asks for its
    // own file. No slash is added here; the base has to end with one.
    return base + "RouletteSettings/config_" + kVersionText + ".bytes";
}

engine::Routine XmlConfigManager::LoadServerConfig() {
    const std::string url = ServerConfigUrl();
    // Without a base address the routine ends here and the document loaded at start-up stays.
    if (url.empty()) co_return;
    engine::WebRequestOptions options;
    // The download runs in the background and holds nothing up, so it gets a generous bound
    // rather than the usual request time-out.
    options.timeoutSeconds = 600;
    std::shared_ptr<engine::WebRequest> request = engine::GetWebClient().Get(url, {}, options);
    co_await engine::WaitForRequest(request);
    if (!request->Ok()) {
        engine::Debugger::Log("XmlConfigManager: no server configuration (" + request->Error() +
                              ")");
        co_return;
    }
    ApplyServerCopy(request->Data());
}

// Decodes, publishes, refits the record and then caches, in that order. Empty and Refused leave
// everything as it was; both Applied results mean the new document is already in use.
XmlConfigManager::ServerCopy XmlConfigManager::ApplyServerCopy(const engine::Bytes& body) {
    if (body.empty()) return ServerCopy::Empty;
    ConfigDocument doc;
    try {
        doc = DecodeConfigDocument(body, BuildSettings::Get("EncryptKey"));
    } catch (const ConfigError& e) {
        engine::Debugger::LogError("Decrypt Error");
        engine::Debugger::Error(
            "XmlConfigManager: the server configuration is refused, the current one stays: {0}",
            e.what());
        return ServerCopy::Refused;
    }
    XmlConfig = Playable(doc, "server");
    // The record was sized against the earlier copy at start-up; a longer list in the new one
    // must not be indexed past the record's end.
    if (GameDataManager::GameData)
        GameDataManager::FitToConfig(*GameDataManager::GameData, *XmlConfig);
    engine::Debugger::Log("XmlConfigManager: the server configuration is current");
    try {
        // Stores the decoded text rather than the downloaded body, because LoadCacheConfig passes
        // it straight to ParseConfigDocument without a key.
        if (SaveCache(doc.Text)) return ServerCopy::Applied;
        engine::Debugger::LogError("Decrypt Error");
        engine::Debugger::LogError(
            "XmlConfigManager: the server configuration could not be cached (the store did not "
            "reach the disk); it is current for this run");
    } catch (const std::exception& e) {
        engine::Debugger::LogError("Decrypt Error");
        engine::Debugger::Error(
            "XmlConfigManager: the server configuration could not be cached: {0}", e.what());
    }
    // Reached when a write returned false or threw. The new document is not rolled back.
    return ServerCopy::AppliedNotCached;
}

bool XmlConfigManager::SaveCache(const std::string& xmlText) {
    // Each result is held in a variable so that the second write runs even if the first fails. The
    // text goes before the stamp: if the run ends between them, a stamp of another version still
    // sends the next launch to the shipped copy.
    bool config = SaveDataHelper::SaveData(ConfigName, xmlText);
    bool version = SaveDataHelper::SaveData(VersionName, kVersionText);
    return config && version;
}

}  // namespace game
