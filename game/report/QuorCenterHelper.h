#pragma once
// The user-center service: the guest login that gives the player a user-center id. On a
// launch whose record is not yet registered (QuorLogin false), start-up step 4 calls InitStart:
// GetUserIP asks the center for the player's public address ("/tool/ip?appid=Roulette"), then
// UserLogin sends the signed guest login ("/user/login?appid=..&time=..&userid=guest:<DataId>
// &userip=..&sig=..") and, on "ret" "0" with a "data_id", stores it as the record's QuorId and
// sets QuorLogin (kept with the next save). Every failure ends the routine silently; the login
// is tried again at the next launch. The replies are read by UserCenterReply.
//
// The login query is signed and sent exactly as built, without escaping (the center checks the
// signature over those very bytes); so each value is checked to be what it claims (the address
// an IP address, the record id a GUID) and a login with any other value is refused.
//
// Settings: "UserCenterHost" (a web address without a trailing "/"; empty = offline) and
// "AppSecretKey" (the signing secret; never logged or shown). A long-lived service of the
// first scene: the first copy to wake is QuorCenterHelper::Instance and survives scene loads;
// a duplicate (the first scene loaded again) destroys itself at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/core/Component.h"

namespace game {

class QuorCenterHelper : public engine::Component {
  public:
    static inline QuorCenterHelper* Instance = nullptr;
    static constexpr const char* kAppId = "Roulette";
    static constexpr const char* kLoginPath = "/user/login";

    std::string HOST;
    std::string AppId = kAppId;
    std::string userIp;  // the public address the center reported in this run
    std::string dataId;  // the id the center returned

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4, only while the record's QuorLogin is false: starts GetUserIP.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }
    // The routines of this launch have ended (any outcome).
    bool finished() const { return finished_; }

    engine::Routine GetUserIP();
    engine::Routine UserLogin();

    // The escaped signature of a GET of `port` (the path) with query `args`, under the app
    // secret.
    std::string BuildSIGArgs(std::string_view port, std::string_view args) const;
    // "GET" "&" path "&" query, the text that is signed.
    static std::string SourceStringConstructor(std::string_view interactionWay,
                                               std::string_view nameOfAPI,
                                               std::string_view parameters);
    // Base64 of HMAC-SHA256(key, message) over their UTF-8 bytes.
    static std::string HMACSHA256Hash(std::string_view key, std::string_view message);
    static engine::Bytes GetHash(const engine::Bytes& bytes);
    static engine::Bytes ByteConcat(const engine::Bytes* left, const engine::Bytes* right);

    // BuildSIGArgs with the secret given: percent-encoded (RFC 3986) Base64 of the HMAC.
    static std::string Signature(std::string_view secret, std::string_view port,
                                 std::string_view args);
    // The login query without its signature, in the order the center signs it; nullopt when a
    // value is not what it claims (`userIp` not an IPv4/IPv6 address, `recordId` not a GUID,
    // the app id not letters and digits).
    static std::optional<std::string> LoginQuery(std::string_view appId, int64_t ticks,
                                                 std::string_view recordId,
                                                 std::string_view userIp);
    // True for an IPv4 dotted-quad or IPv6 address text.
    static bool IsIpAddress(std::string_view text);

  private:
    std::string AppSecretKey;  // never logged or shown
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace game
