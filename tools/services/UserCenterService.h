#pragma once
// The user center, with the same app secret as the game (the build setting "AppSecretKey",
// overridable by the environment variable P38_AppSecretKey):
//   GET /quor/tool/ip?appid=Roulette -> {"ret": "0", "ip": the caller's address}
//   GET /quor/user/login?appid=Roulette&time=T&userid=guest:<GUID>&userip=IP&sig=S
//       The signature must be the percent-encoded Base64 HMAC-SHA256, under the app secret,
//       of "GET&/user/login&" + the query before "&sig=" exactly as it arrived. The fields must
//       come in that order, each of its kind (decimal time, a GUID, an IP address).
//       -> {"ret": "0", "data_id": id}: the guest's id, issued on its first login (from 100001)
//       A bad signature -> 403 {"ret": "1003"}; a malformed query -> 400 {"ret": "1001"};
//       no app secret set -> 500 {"ret": "1500"}.
// So the game's setting is UserCenterHost = http://127.0.0.1:N/quor.
// Test helper: POST /admin/usercenter [ip=TEXT] [reply=normal|noid|emptyid|ctrlid|longid] makes the
// center report another address, or answer a good login without a data_id or with an empty one.
#include "ReportDatabase.h"
#include "ServiceHost.h"

namespace services {

void RegisterUserCenterService(ServiceHost& host, ReportDatabase& db);

// The signature the center expects for `signedQuery` under `secret`.
std::string UserCenterSignature(const std::string& secret, const std::string& signedQuery);

}  // namespace services
