#pragma once
// The install-attribution service as the game uses it: set up once with the developer key,
// the app id and the push project number, asked for the install's conversion data, and told
// of rich events (a name and string values). Calls report nothing back; the conversion data
// arrives later through the listener, on the main thread. The desktop build and the tests use
// SimulatedAttribution; a phone build installs its own implementation with SetAttribution.
#include <map>
#include <memory>
#include <string>

namespace game {

// Who receives the conversion data (AppFlyerHelper, on the object "AppFlyer").
class AttributionListener {
  public:
    virtual ~AttributionListener() = default;
    virtual void didReceiveConversionData(const std::string& data) = 0;
    virtual void didReceiveConversionDataWithError(const std::string& error) = 0;
};

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void Init(const std::string& devKey) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void SetPushProjectNumber(const std::string& number) = 0;
    // Conversion data for the object `callbackObject`, through its methods `dataMethod` and
    // `errorMethod` (the listener is that object's receiver).
    virtual void LoadConversionData(const std::string& callbackObject,
                                    const std::string& dataMethod, const std::string& errorMethod,
                                    AttributionListener* listener) = 0;
    virtual void TrackRichEvent(const std::string& eventName,
                                const std::map<std::string, std::string>& values) = 0;
};

// The process's service (a SimulatedAttribution writing to the data folder unless another
// was installed).
AttributionService& GetAttribution();
// Installs `service`; null restores the simulated one.
void SetAttribution(std::shared_ptr<AttributionService> service);

}  // namespace game
