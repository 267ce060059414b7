/*
 * Registers three endpoints on the host: one reports an address, one checks a signed login and
 * answers with a user id, and one changes how the other two reply. The login goes through fixed
 * stages: secret present, query form, signature, then the reply mode, and only a normal reply
 * reaches the database. The handlers share one CenterState, while the database is captured by
 * reference and must outlive them.
 */
#include "UserCenterService.h"

#include <openssl/crypto.h>

#include <memory>
#include <mutex>
#include <regex>

#include "engine/codec/Base64.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/UrlEncode.h"
#include "game/shell/BuildSettings.h"

namespace services {
namespace {

struct CenterState {
    // Guards both strings, since the server may run handlers on several threads at once.
    std::mutex mutex;
    std::string ip;                // reported instead of the caller's address when set
    std::string reply = "normal";  // normal | noid | emptyid
};

void Json(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

std::string CallerAddress(const httplib::Request& req) {
    const std::string& a = req.remote_addr;
    return a.rfind("::ffff:", 0) == 0 ? a.substr(7) : a;
}

bool SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp needs equal lengths, and its running time does not depend on where the bytes
    // differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string UserCenterSignature(const std::string& secret, const std::string& signedQuery) {
    const std::string text = "GET&/user/login&" + signedQuery;
    // Base64 may contain '+', '/' and '='; percent-encoding turns them into %2B, %2F and %3D,
    // which fit the characters the login pattern allows for sig.
    return engine::UrlEncodeRfc3986(engine::Base64Encode(engine::HmacSha256(secret, text)));
}

void RegisterUserCenterService(ServiceHost& host, ReportDatabase& db) {
    auto state = std::make_shared<CenterState>();
    host.AddEndpoint(
        "userip", ServiceHost::Method::Get, "/quor/tool/ip",
        [state](const httplib::Request& req, httplib::Response& res) {
            if (req.get_param_value("appid") != "Roulette")
                return Json(res, 200, {{"ret", "1002"}, {"msg", "unknown app"}});
            std::lock_guard lock(state->mutex);
            Json(res, 200,
                 {{"ret", "0"}, {"ip", state->ip.empty() ? CallerAddress(req) : state->ip}});
        });
    host.AddEndpoint(
        "login", ServiceHost::Method::Get, "/quor/user/login",
        [state, &db](const httplib::Request& req, httplib::Response& res) {
            const std::string secret = game::BuildSettings::Get("AppSecretKey");
            if (secret.empty()) return Json(res, 500, {{"ret", "1500"}, {"msg", "no secret"}});
            // The query exactly as it arrived: the signature covers those bytes.
            const size_t q = req.target.find('?');
            const std::string query = q == std::string::npos ? "" : req.target.substr(q + 1);
            static const std::regex form(
                R"(appid=Roulette&time=(\d{1,19})&userid=guest:([0-9a-f]{8}-[0-9a-f]{4}-)"
                R"([0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})&userip=([0-9A-Fa-f.:]{2,45})&sig=([A-Za-z0-9%]+))");
            std::smatch m;
            // The whole query must match, so an extra, missing or reordered field is refused
            // before any HMAC is computed. Groups 1 to 4 are time, GUID, address and signature.
            if (!std::regex_match(query, m, form))
                return Json(res, 400, {{"ret", "1001"}, {"msg", "malformed login"}});
            const std::string signedQuery = query.substr(0, query.rfind("&sig="));
            // The signature is compared in its encoded form, just as it arrived, so the hex digits
            // of its escapes must match in case too.
            if (!SameText(m[4].str(), UserCenterSignature(secret, signedQuery)))
                return Json(res, 403, {{"ret", "1003"}, {"msg", "bad signature"}});
            std::string reply;
            {
                // The mode is copied out so that the lock is not held during the database call.
                std::lock_guard lock(state->mutex);
                reply = state->reply;
            }
            if (reply == "noid") return Json(res, 200, {{"ret", "0"}});
            if (reply == "emptyid") return Json(res, 200, {{"ret", "0"}, {"data_id", ""}});
            // The length is explicit: four digits followed by one control byte.
            if (reply == "ctrlid")
                return Json(res, 200, {{"ret", "0"}, {"data_id", std::string("1001\x01", 5)}});
            if (reply == "longid")
                return Json(res, 200, {{"ret", "0"}, {"data_id", std::string(100000, '7')}});
            Json(res, 200, {{"ret", "0"}, {"data_id", db.IssueUserId("guest:" + m[2].str())}});
        });
    host.AddEndpoint("admin-usercenter", ServiceHost::Method::Post, "/admin/usercenter",
                     [state](const httplib::Request& req, httplib::Response& res) {
                         std::lock_guard lock(state->mutex);
                         // A parameter left out keeps its current value; an empty ip brings back
                         // the caller's own address.
                         if (req.has_param("ip")) state->ip = req.get_param_value("ip");
                         if (req.has_param("reply")) state->reply = req.get_param_value("reply");
                         res.set_content("ok", "text/plain");
                     });
}

}  // namespace services
