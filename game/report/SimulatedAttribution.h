#pragma once
// The attribution service of the desktop build and the tests: every call becomes one line of
// an event log (JSON per line) in `<data folder>/attribution.log` and is kept in memory; the
// conversion data of a desktop install is "organic", delivered at once. The developer key is
// never written: the log says only whether one was given.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/report/AttributionService.h"

namespace game {

class SimulatedAttribution final : public AttributionService {
  public:
    // `logFile` empty: memory only.
    explicit SimulatedAttribution(std::filesystem::path logFile = {});

    void Init(const std::string& devKey) override;
    void SetIsDebug(bool debug) override;
    void SetAppId(const std::string& appId) override;
    void SetPushProjectNumber(const std::string& number) override;
    void LoadConversionData(const std::string& callbackObject, const std::string& dataMethod,
                            const std::string& errorMethod, AttributionListener* listener) override;
    void TrackRichEvent(const std::string& eventName,
                        const std::map<std::string, std::string>& values) override;

    // Every call so far, as logged: {"call": name, ...}.
    const std::vector<nlohmann::json>& Events() const { return events_; }
    // The rich events named `eventName`, their values.
    std::vector<std::map<std::string, std::string>> Tracked(const std::string& eventName) const;

  private:
    void Record(nlohmann::json event);

    std::filesystem::path logFile_;
    std::vector<nlohmann::json> events_;
};

}  // namespace game
