/*
 * Registers the HTTP endpoints for reports, tracing, purchase reissues and the related test
 * helpers, and checks each report before it reaches the ReportDatabase. The report and tracing
 * routes each choose a table and then share Accept, which decodes the form, asks CheckReport for a
 * reason to refuse it, and stores a row only when there is none. The other routes call the
 * database directly. No state is kept here between requests: what lasts is in the ReportDatabase,
 * which the handlers hold by reference.
 */
#include "ReportService.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "engine/codec/UrlEncode.h"

namespace services {
namespace {

// The fields are checked by hand, never with std::regex: its matcher recurses once per
// character, so one 100 KB form field would overflow the stack and take the service down.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// -?\d{1,19}: what a 64-bit amount can hold, no more.
bool IsNumber(std::string_view text) {
    // One leading minus is dropped, so "-42" is tested as "42", while "-" leaves nothing and "--5"
    // leaves "-5", both refused by AllDigits. The limit of 19 counts digits without the sign.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text.size() <= 19 && AllDigits(text);
}

// "<kind>:<digits>:<-?digits>", the kind any word (letters, digits, "_") when `kind` is empty.
bool IsCoin(std::string_view text, std::string_view kind) {
    // With `kind` "Coin", the text "Coin:100:-25" splits into "Coin", "100" and "-25" and passes.
    // Only the first two colons split, so "Coin:1:2:3" ends in "2:3", which IsNumber refuses.
    const size_t first = text.find(':');
    if (first == std::string_view::npos) return false;
    const std::string_view name = text.substr(0, first);
    const bool word = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
    if (kind.empty() ? !word : name != kind) return false;
    text.remove_prefix(first + 1);
    const size_t second = text.find(':');
    if (second == std::string_view::npos) return false;
    const std::string_view count = text.substr(0, second);
    // The middle part may carry no sign, so it gets AllDigits and its own length limit instead of
    // IsNumber.
    return count.size() <= 19 && AllDigits(count) && IsNumber(text.substr(second + 1));
}

// An absent field and a field sent empty both give an empty string; Has tells them apart. The
// first match wins, which is unambiguous once CheckReport has refused repeated names.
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
    // Matching only the start of the header lets parameters follow the type, as in
    // "application/x-www-form-urlencoded; charset=UTF-8".
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
        return std::nullopt;
    return engine::FormDecode(req.body);
}

// The order of steps matters: AddRow relies on fields already checked against the table, and
// HasOrder is asked only after CheckReport has found the OrderId non-empty.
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

// Stops at the first failure, whose text becomes the body of the 400 reply. Names are checked
// before contents, so the later lookups by name work on known, unrepeated fields.
std::string CheckReport(const ReportTable& table, const ReportDatabase::Fields& fields) {
    std::set<std::string> seen;
    for (const auto& [name, value] : fields) {
        if (!seen.insert(name).second) return "field " + name + " repeated";
        const bool known = std::count(table.required.begin(), table.required.end(), name) +
                               std::count(table.optional.begin(), table.optional.end(), name) >
                           0;
        if (!known) return "unknown field " + name;
        // The size is that of the decoded value, so percent-encoding does not count; exactly
        // kMaxFieldBytes still passes.
        if (value.size() > kMaxFieldBytes)
            return "field " + name + " longer than " + std::to_string(kMaxFieldBytes) + " bytes";
    }
    for (const std::string& name : table.required)
        if (!Has(fields, name)) return "missing field " + name;
    if (Has(fields, "PackageId")) {
        const std::string p = Value(fields, "PackageId");
        if (p != "com.tarnwick.games.roulette.android" && p != "com.tarnwick.games.roulette.amazon")
            return "unknown package " + p;
    }
    // This refuses an absent UserId as well as an empty one, so a table that does not list UserId
    // could never accept a report.
    if (Value(fields, "UserId").empty()) return "empty UserId";
    // Absent numbers are passed over here because the loop over `required` has already refused
    // those that must be present. A number sent empty is refused.
    for (const char* number : {"Level", "Num", "DayIndex", "Chips"})
        if (Has(fields, number) && !IsNumber(Value(fields, number)))
            return std::string(number) + " is not a number";
    if (table.name == "CoinItem") {
        // Either field of a pair claims its side. LostCoin with GainReason claims both and no
        // field at all claims neither; the two flags are then equal and the report is refused.
        const bool lost = Has(fields, "LostCoin") || Has(fields, "LostReason");
        const bool gain = Has(fields, "GainCoin") || Has(fields, "GainReason");
        if (lost == gain) return "a coin item moves exactly one side";
        const char* side = lost ? "LostCoin" : "GainCoin";
        const char* reason = lost ? "LostReason" : "GainReason";
        // A side claimed by only one of its fields fails here: LostReason alone gives "LostCoin
        // malformed", and LostCoin alone gives "LostReason empty".
        if (!IsCoin(Value(fields, side), "Coin")) return std::string(side) + " malformed";
        if (Value(fields, reason).empty()) return std::string(reason) + " empty";
    }
    if (table.name == "Pay") {
        if (!IsCoin(Value(fields, "Coin"), "")) return "Coin malformed";
        // Accept recognises a repeated payment by this id, so payments without one could not be
        // told apart.
        if (Value(fields, "OrderId").empty()) return "empty OrderId";
    }
    return {};
}

// The handlers keep a reference to `db`, so it must outlive the host's use of them.
void RegisterReportService(ServiceHost& host, ReportDatabase& db) {
    host.AddEndpoint("report", ServiceHost::Method::Post, R"(/report/v1/(\w+))",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         const ReportTable* table = ReportDatabase::FindTable(req.matches[1]);
                         // UserAction is in the same table list but is taken only by the tracing
                         // route, which checks the x-version header as well.
                         if (!table || table->name == "UserAction")
                             return Reply(res, 404, "no such report table");
                         Accept(db, *table, req, res, "OK");
                     });
    host.AddEndpoint("payreissue", ServiceHost::Method::Get, "/report/PayReissue",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         // The parameters are checked before TakeReissue because taking marks the
                         // purchases as handed back; a refused request must not use them up.
                         if (!req.has_param("packageId") || !req.has_param("userId") ||
                             !req.has_param("ServerId"))
                             return Reply(res, 400, "want packageId, userId and ServerId");
                         auto products = db.TakeReissue(req.get_param_value("packageId"),
                                                        req.get_param_value("userId"));
                         // The key is present in either case: {"Reissue":null} when nothing waits,
                         // {"Reissue":"a,b"} when products a and b do.
                         nlohmann::json reply = {{"Reissue", nullptr}};
                         if (products) reply["Reissue"] = *products;
                         res.set_content(reply.dump(), "application/json");
                     });
    host.AddEndpoint("tracing", ServiceHost::Method::Post,
                     R"(/tracing/v1/(RouletteAndroid|RouletteAmazon)/(\w+))",
                     [&db](const httplib::Request& req, httplib::Response& res) {
                         // Group 1 is the application name, which only has to match the route;
                         // group 2 is the table.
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
                         // These can come from a form body, because ServiceHost adds the decoded
                         // form fields of a POST to the request's parameters.
                         db.AddReissue(req.get_param_value("packageId"),
                                       req.get_param_value("userId"),
                                       req.get_param_value("product"));
                         res.set_content("ok", "text/plain");
                     });
}

}  // namespace services
