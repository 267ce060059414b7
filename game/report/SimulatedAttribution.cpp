/*
 * Holds the process's single attribution service and builds the logging implementation when one is
 * asked for and none is set. Each service call becomes a JSON object that Record appends to the
 * log file, if there is one, and then to the in-memory list. Tracked searches only that list, so
 * it works without a file and sees nothing from earlier launches.
 */
#include "game/report/SimulatedAttribution.h"

#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Debugger.h"

namespace game {

namespace {

// A function-local static is built on first use, so the slot is ready even for a caller that runs
// during static initialization.
std::shared_ptr<AttributionService>& Slot() {
    static std::shared_ptr<AttributionService> service;
    return service;
}

}  // namespace

// The reference is good only while the service has an owner. SetAttribution drops the slot's
// share, so fetch it again after a swap instead of keeping it.
AttributionService& GetAttribution() {
    auto& slot = Slot();
    if (!slot) {
        const std::filesystem::path& dir = engine::App::dataDir();
        slot = std::make_shared<SimulatedAttribution>(dir.empty() ? std::filesystem::path()
                                                                  : dir / "attribution.log");
    }
    return *slot;
}

// Passing null empties the slot, and the next GetAttribution then builds a new
// SimulatedAttribution with an empty event list.
void SetAttribution(std::shared_ptr<AttributionService> service) {
    Slot() = std::move(service);
}

SimulatedAttribution::SimulatedAttribution(std::filesystem::path logFile)
    : logFile_(std::move(logFile)) {}

void SimulatedAttribution::Record(nlohmann::json event) {
    if (!logFile_.empty()) {
        // Opened in append mode for each event and closed at the end of the block, so a line is
        // handed to the system before the next call and earlier launches' lines stay.
        std::ofstream out(logFile_, std::ios::app);
        // Indent -1 keeps the event on one line. The replace handler substitutes invalid UTF-8,
        // where the default handler would throw out of the service call.
        out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // A failed write only warns; the event is still kept in memory below.
        if (!out) engine::Debugger::Warn("attribution log not written: " + logFile_.string());
    }
    events_.push_back(std::move(event));
}

void SimulatedAttribution::Init(const std::string& devKey) {
    Record({{"call", "init"}, {"devKeyGiven", !devKey.empty()}});
}

void SimulatedAttribution::SetIsDebug(bool debug) {
    Record({{"call", "setIsDebug"}, {"debug", debug}});
}

void SimulatedAttribution::SetAppId(const std::string& appId) {
    Record({{"call", "setAppId"}, {"appId", appId}});
}

void SimulatedAttribution::SetPushProjectNumber(const std::string& number) {
    Record({{"call", "setPushProjectNumber"}, {"number", number}});
}

void SimulatedAttribution::LoadConversionData(const std::string& callbackObject,
                                              const std::string& dataMethod,
                                              const std::string& errorMethod,
                                              AttributionListener* listener) {
    Record({{"call", "loadConversionData"},
            {"object", callbackObject},
            {"dataMethod", dataMethod},
            {"errorMethod", errorMethod}});
    // A desktop install was not brought by any campaign.
    if (listener) listener->didReceiveConversionData(R"({"af_status":"Organic"})");
}

void SimulatedAttribution::TrackRichEvent(const std::string& eventName,
                                          const std::map<std::string, std::string>& values) {
    Record({{"call", "trackRichEvent"}, {"event", eventName}, {"values", values}});
}

std::vector<std::map<std::string, std::string>> SimulatedAttribution::Tracked(
    const std::string& eventName) const {
    std::vector<std::map<std::string, std::string>> out;
    // The name tests run first, so "values" is read only from events that TrackRichEvent recorded
    // and that therefore have it.
    for (const auto& e : events_)
        if (e.value("call", "") == "trackRichEvent" && e.value("event", "") == eventName)
            out.push_back(e["values"].get<std::map<std::string, std::string>>());
    return out;
}

}  // namespace game
