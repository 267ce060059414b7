#pragma once
// The report and tracing services, checking what the real ones check and storing each
// accepted report as a row of its table (ReportDatabase):
//   POST /report/v1/<Login|UserInfo|Pay|CoinItem>   form post of one report -> "OK"; a body
//        that is not a form, an unknown table, a missing, unknown or repeated field, a package
//        id of neither store, a level that is not a number, a CoinItem without exactly one
//        side, a Pay without "Chip"-style coin text, a field over kMaxFieldBytes or an
//        amount past 64 bits -> 400 and nothing stored. A Pay whose
//        OrderId is stored already is answered "OK" and not stored again.
//   GET  /report/PayReissue?packageId=P&userId=U&ServerId=S -> {"Reissue": "id,id"} with the
//        products waiting for that player (each handed back once), or {"Reissue": null}.
//   POST /tracing/v1/<RouletteAndroid|RouletteAmazon>/UserAction with "x-version: release"
//        and a form body -> "SUCCESS" once stored; anything else -> 400.
// So the game's settings are ReportBaseUrl = http://127.0.0.1:N/report/ and TracingBaseUrl =
// http://127.0.0.1:N/tracing/.
// Test helpers (stored in the request log like any request):
//   GET  /admin/reports?table=NAME          -> JSON array of the table's rows (field -> value)
//   POST /admin/reissue  packageId, userId, product   -> a purchase waiting to be handed back
#include "ReportDatabase.h"
#include "ServiceHost.h"

namespace services {

void RegisterReportService(ServiceHost& host, ReportDatabase& db);

// No report the game sends has a field near this long.
constexpr size_t kMaxFieldBytes = 1024;

// Why `fields` are not a valid report of `table`; empty when they are.
std::string CheckReport(const ReportTable& table, const ReportDatabase::Fields& fields);

}  // namespace services
