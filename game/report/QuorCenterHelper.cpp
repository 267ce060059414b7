/*
 * Logs the player in as a guest through two GET requests, one after the other, run as coroutines.
 * InitStart starts GetUserIP, which keeps the reported address in userIp and then awaits
 * UserLogin; that builds the query, signs it and writes the returned id into the record. The
 * static helpers form the signing chain: source text, HMAC, Base64, percent-encoding. Awake has to
 * run before InitStart, since it loads the host and the secret that the requests use.
 */
#include "game/report/QuorCenterHelper.h"

#include <arpa/inet.h>

#include "engine/codec/Base64.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/Sha.h"
#include "engine/codec/UrlEncode.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Debugger.h"
#include "engine/core/SingleInstance.h"
#include "engine/net/WebClient.h"
#include "game/report/UserCenterReply.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/DateTime.h"
#include "game/shell/GameDataManager.h"

namespace game {

P38_REGISTER_COMPONENT(QuorCenterHelper);

namespace {

// Compares ASCII ranges directly, so the locale has no influence; empty text is refused.
bool IsAlphanumeric(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

}  // namespace

void QuorCenterHelper::Awake() {
    // A duplicate stops here, before it reads any settings.
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    HOST = BuildSettings::Url("UserCenterHost");
    AppSecretKey = BuildSettings::Get("AppSecretKey");
}

void QuorCenterHelper::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void QuorCenterHelper::InitStart() {
    started_ = true;
    // Cleared before the routine starts, because GetUserIP may set it again on its very first step
    // when HOST is empty.
    finished_ = false;
    StartRoutine(GetUserIP());
}

engine::Routine QuorCenterHelper::GetUserIP() {
    if (HOST.empty()) {
        finished_ = true;
        co_return;
    }
    auto request =
        engine::GetWebClient().Get(HOST + "/tool/ip?appid=" + engine::UrlEncodeRfc3986(AppId));
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    const UserCenterReply reply =
        request->Ok() ? UserCenterReply::Parse(request->Text()) : UserCenterReply{};
    if (!reply.Succeeded()) {
        finished_ = true;
        co_return;
    }
    // A reply without an address leaves this empty; LoginQuery then refuses it, and no login
    // request is sent.
    userIp = reply.ip.value_or(std::string());
    const GameData* record = GameDataManager::GameData.get();
    // Awaited rather than started separately, so finished_ turns true only after the login has
    // ended as well.
    if (record && !record->QuorLogin) co_await UserLogin();
    finished_ = true;
}

engine::Routine QuorCenterHelper::UserLogin() {
    const GameData* record = GameDataManager::GameData.get();
    if (!record) co_return;
    if (AppSecretKey.empty()) {
        engine::Debugger::LogError("User-center login: no app secret is set");
        co_return;
    }
    // The record pointer is used only up to this point, ahead of the wait for the reply.
    auto query = LoginQuery(AppId, DateTime::DeviceLocalNow().Ticks, record->DataId, userIp);
    if (!query) {
        engine::Debugger::LogError(
            "User-center login refused: the address or the record id is not of its kind");
        co_return;
    }
    *query += "&sig=" + BuildSIGArgs(kLoginPath, *query);
    // The signature was appended last and does not cover itself. It covers the path and the query
    // but not HOST, and the query goes out in the same bytes that were signed.
    auto request = engine::GetWebClient().Get(HOST + kLoginPath + "?" + *query);
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    if (!request->Ok()) co_return;
    const UserCenterReply reply = UserCenterReply::Parse(request->Text());
    if (!reply.Succeeded()) co_return;
    // "ret" "0" without an id is no login: an empty id would be the player's id for good.
    const std::optional<std::string>& id = reply.data_id;
    if (!id || id->empty()) {
        engine::Debugger::Warn("User-center login answered without a data_id; not logged in");
        co_return;
    }
    // Checked where it enters: the id is kept in the record for good.
    if (!UserCenterReply::IsDataId(*id)) {
        // Only the length is logged, not the text that was received.
        engine::Debugger::Warn("User-center login answered with a data_id of " +
                               std::to_string(id->size()) +
                               " characters that is not an id; not logged in");
        co_return;
    }
    // Fetched afresh, since the record may have been replaced or dropped while the request was
    // waiting.
    GameData* live = GameDataManager::GameData.get();
    if (!live) co_return;
    dataId = *id;
    live->QuorId = *id;
    // Set only together with a checked id; from then on GetUserIP skips the login.
    live->QuorLogin = true;
    engine::Debugger::Log("User-center login done");
}

std::string QuorCenterHelper::BuildSIGArgs(std::string_view port, std::string_view args) const {
    return Signature(AppSecretKey, port, args);
}

std::string QuorCenterHelper::Signature(std::string_view secret, std::string_view port,
                                        std::string_view args) {
    // Base64 can contain "+", "/" and "=", which have meanings of their own in a URL, so the
    // result is percent-encoded: "+" becomes "%2B".
    return engine::UrlEncodeRfc3986(
        HMACSHA256Hash(secret, SourceStringConstructor("GET", port, args)));
}

std::string QuorCenterHelper::SourceStringConstructor(std::string_view interactionWay,
                                                      std::string_view nameOfAPI,
                                                      std::string_view parameters) {
    std::string text;
    // The extra 2 is for the two "&" separators. A login yields text beginning
    // "GET&/user/login&appid=Roulette&time=", with the parameters left unescaped.
    text.reserve(interactionWay.size() + nameOfAPI.size() + parameters.size() + 2);
    text.append(interactionWay).append("&").append(nameOfAPI).append("&").append(parameters);
    return text;
}

std::string QuorCenterHelper::HMACSHA256Hash(std::string_view key, std::string_view message) {
    // The 32-byte digest becomes 44 Base64 characters, the last one "=" padding.
    return engine::Base64Encode(engine::HmacSha256(key, message));
}

engine::Bytes QuorCenterHelper::GetHash(const engine::Bytes& bytes) {
    return engine::Sha256(bytes);
}

engine::Bytes QuorCenterHelper::ByteConcat(const engine::Bytes* left, const engine::Bytes* right) {
    // A null side counts as empty, and two nulls give an empty result. The inputs are left
    // unchanged, since the joining is done on a copy.
    if (!left) return right ? *right : engine::Bytes{};
    if (!right) return *left;
    engine::Bytes all = *left;
    all.insert(all.end(), right->begin(), right->end());
    return all;
}

bool QuorCenterHelper::IsIpAddress(std::string_view text) {
    // 45 characters is the longest standard IPv6 text, the form that ends in a dotted IPv4 part.
    if (text.empty() || text.size() > 45) return false;
    // inet_pton needs a terminated string, which a string_view does not promise. The 16-byte
    // buffer fits an IPv6 address; IPv4 fills only 4 bytes of it.
    const std::string s(text);
    unsigned char buf[16];
    return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

std::optional<std::string> QuorCenterHelper::LoginQuery(std::string_view appId, int64_t ticks,
                                                        std::string_view recordId,
                                                        std::string_view userIp) {
    // The values go in unescaped, where a stray "&" would begin another parameter, so all four are
    // tested before any text is built. Negative ticks are refused, while 0 is accepted.
    if (!IsAlphanumeric(appId) || ticks < 0 || !engine::IsUuidText(recordId) ||
        !IsIpAddress(userIp))
        return std::nullopt;
    std::string q = "appid=";
    // The order of the parameters is part of the signed text, so changing it changes the
    // signature.
    q.append(appId).append("&time=").append(std::to_string(ticks));
    q.append("&userid=guest:").append(recordId).append("&userip=").append(userIp);
    return q;
}

}  // namespace game
