#include "ReportService.h"

#include <algorithm>
#include <regex>
#include <set>

#include "engine/codec/UrlEncode.h"

namespace services {
namespace {

bool IsNumber(const std::string& text) {
    static const std::regex number(R"(-?\d{1,19})");
    return std::regex_match(text, number);
}

std::string Value(const ReportDatabase::Fields& fields, const std::string& name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return {};
}

bool Has(const ReportDatabase::Fields& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const auto& f) { return f.first == name; });
}

void Reply(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

// The form body of a POST; nullopt when it is not a form post or does not decode.
std::optional<ReportDatabase::Fields> FormBody(const httplib::Request& req) {
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
        return std::nullopt;
    return engine::FormDecode(req.body);
}

void Accept(ReportDatabase& db, const ReportTable& table, const httplib::Request& req,
            httplib::Response& res, const char* ok) {
    auto fields = FormBody(req);
    if (!fields) return Reply(res, 400, "not a form post");
    const std::string why = CheckReport(table, *fields);
    if (!why.empty()) return Reply(res, 400, why);
    if (table.name == "Pay" && db.HasOrder(Value(*fields, "OrderId")))
        return Reply(res, 200, ok);  // the same order reported again counts once
    db.AddRow(table, *fields);
    Reply(res, 200, ok);
}

}  // namespace

std::string CheckReport(const ReportTable& table, const ReportDatabase::Fields& fields) {
    std::set<std::string> seen;
    for (const auto& [name, value] : fields) {
        if (!seen.insert(name).second) return "field " + name + " repeated";
        const bool known = std::count(table.required.begin(), table.required.end(), name) +
                               std::count(table.optional.begin(), table.optional.end(), name) >
                           0;
        if (!known) return "unknown field " + name;
    }
    for (const std::string& name : table.required)
        if (!Has(fields, name)) return "missing field " + name;
    if (Has(fields, "PackageId")) {
        const std::string p = Value(fields, "PackageId");
        if (p != "com.tarnwick.games.roulette.android" && p != "com.tarnwick.games.roulette.amazon")
            return "unknown package " + p;
    }
    if (Value(fields, "UserId").empty()) return "empty UserId";
    for (const char* number : {"Level", "Num", "DayIndex", "Chips"})
        if (Has(fields, number) && !IsNumber(Value(fields, number)))
            return std::string(number) + " is not a number";
    if (table.name == "CoinItem") {
        static const std::regex coin(R"(Coin:\d+:-?\d+)");
        const bool lost = Has(fields, "LostCoin") || Has(fields, "LostReason");
        const bool gain = Has(fields, "GainCoin") || Has(fields, "GainReason");
        if (lost == gain) return "a coin item moves exactly one side";
        const char* side = lost ? "LostCoin" : "GainCoin";
        const char* reason = lost ? "LostReason" : "GainReason";
        if (!std::regex_match(Value(fields, side), coin)) return std::string(side) + " malformed";
        if (Value(fields, reason).empty()) return std::string(reason) + " empty";
    }
    if (table.name == "Pay") {
        static const std::regex coin(R"(\w+:\d+:-?\d+)");
        if (!std::regex_match(Value(fields, "Coin"), coin)) return "Coin malformed";
        if (Value(fields, "OrderId").empty()) return "empty OrderId";
    }
    return {};
}

void RegisterReportService(ServiceHost& host, ReportDatabase& db) {
    host.AddEndpoint("report", ServiceHost::Method::Post, R"(/report/v1/(\w+))",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         const ReportTable* table = ReportDatabase::FindTable(req.matches[1]);
                         if (!table || table->name == "UserAction")
                             return Reply(res, 404, "no such report table");
                         Accept(db, *table, req, res, "OK");
                     });
    host.AddEndpoint("payreissue", ServiceHost::Method::Get, "/report/PayReissue",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         if (!req.has_param("packageId") || !req.has_param("userId") ||
                             !req.has_param("ServerId"))
                             return Reply(res, 400, "want packageId, userId and ServerId");
                         auto products = db.TakeReissue(req.get_param_value("packageId"),
                                                        req.get_param_value("userId"));
                         nlohmann::json reply = {{"Reissue", nullptr}};
                         if (products) reply["Reissue"] = *products;
                         res.set_content(reply.dump(), "application/json");
                     });
    host.AddEndpoint("tracing", ServiceHost::Method::Post,
                     R"(/tracing/v1/(RouletteAndroid|RouletteAmazon)/(\w+))",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         const ReportTable* table = ReportDatabase::FindTable(req.matches[2]);
                         if (!table || table->name != "UserAction")
                             return Reply(res, 404, "no such tracing table");
                         if (req.get_header_value("x-version") != "release")
                             return Reply(res, 400, "x-version must be release");
                         Accept(db, *table, req, res, "SUCCESS");
                     });
    host.AddEndpoint("admin-reports", ServiceHost::Method::Get, "/admin/reports",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         res.set_content(db.Rows(req.get_param_value("table")).dump(),
                                         "application/json");
                     });
    host.AddEndpoint("admin-reissue", ServiceHost::Method::Post, "/admin/reissue",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         db.AddReissue(req.get_param_value("packageId"),
                                       req.get_param_value("userId"),
                                       req.get_param_value("product"));
                         res.set_content("ok", "text/plain");
                     });
}

}  // namespace services
