// p38-services as the browser build's web server: files of a folder on the services' origin
// (types, precompressed copies, revalidation, nothing outside the folder), and the
// cross-origin headers that let a game page served elsewhere read the services' replies.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "ServicesProcess.h"
#include "TempFolder.h"
#include "WebTestHelpers.h"

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of its statement, so the bytes are in place before the next request is sent.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A raw client: no decompression, so the bytes on the wire are what the test sees.
httplib::Client Raw(const p38test::ServicesProcess& services) {
    httplib::Client client("127.0.0.1", services.Port());
    client.set_decompress(false);
    client.set_connection_timeout(10);
    client.set_read_timeout(20);
    return client;
}

// A built site beside a file that must stay out of reach.
struct SiteFixture {
    // Must stay declared before site, whose initial value uses it: members are initialised in the
    // order of declaration.
    p38test::TempFolder dir;
    fs::path site = dir / "site";
    SiteFixture() {
        Write(site / "index.html", "<!doctype html>menu");
        // The length is given because the text starts with a zero byte, and without it the string
        // would be empty. These 8 bytes are the Content-Length that the HEAD request expects
        // later.
        Write(site / "game.wasm", std::string("\0asm\x01\0\0\0", 8));
        Write(site / "game.js", "plain js");
        // The copies are readable markers, not real compressed data, so the body alone tells which
        // file was sent. A client that tried to decompress them would fail.
        Write(site / "game.js.gz", "gzip bytes");
        Write(site / "game.js.br", "brotli bytes");
        // Has a gzip copy but no brotli one, so a client that accepts both must get gzip.
        Write(site / "game.data", "packed assets");
        Write(site / "game.data.gz", "gzip data");
        Write(site / "manifest.webmanifest", "{}");
        Write(site / "icons/icon-192.png", "png");
        Write(site / "help/index.html", "help page");
        Write(site / ".env", "hidden");
        // Lies beside the site folder, and its text is what no reply may contain.
        Write(dir / "secret.txt", "outside");
        // A link inside the site that leads back out: "/out/secret.txt" names a real file, but
        // following it leaves the served folder.
        fs::create_directory_symlink(dir.Path(), site / "out");
    }
};

TEST(ServicesSite, FilesAreServedWithTheirTypeAndTheSmallestAcceptedEncoding) {
    SiteFixture fx;
    // The request log is kept beside the site folder as well, not among the files being served.
    p38test::ServicesProcess services(fx.dir / "requests.db", {"--static-dir", fx.site.string()});
    auto client = Raw(services);
    struct Case {
        // The paths to secret.txt try plain dots, encoded dots, an encoded slash and the symbolic
        // link. Each must end in 404, as must the hidden ".env", which does lie inside the folder.
        const char* path;
        // An empty string sends no header. A weight of 0 forbids an encoding: "br;q=0, gzip;q=0.5"
        // gets the gzip copy although a brotli one exists. A star accepts whatever is not named,
        // so "*" gets brotli, but "*, br;q=0.0" leaves gzip.
        const char* acceptEncoding;
        int status;
        const char* type;  // Content-Type's start
        // An empty string means the header must be absent, as for game.wasm, which has no
        // compressed copy. For type and body, nullptr means that nothing is checked.
        const char* encoding;
        const char* body;
    } cases[] = {
        {"/", "", 200, "text/html", "", "<!doctype html>menu"},
        {"/index.html", "gzip", 200, "text/html", "", "<!doctype html>menu"},
        {"/help/", "", 200, "text/html", "", "help page"},
        {"/help", "", 301, nullptr, "", nullptr},  // to "/help/", so relative links work
        {"/game.wasm", "gzip, deflate, br", 200, "application/wasm", "", nullptr},
        {"/game.js", "", 200, "text/javascript", "", "plain js"},
        {"/game.js", "gzip, deflate", 200, "text/javascript", "gzip", "gzip bytes"},
        {"/game.js", "gzip, deflate, br", 200, "text/javascript", "br", "brotli bytes"},
        {"/game.js", "br;q=0, gzip;q=0.5", 200, "text/javascript", "gzip", "gzip bytes"},
        {"/game.js", "gzip;q=0", 200, "text/javascript", "", "plain js"},
        {"/game.js", "*", 200, "text/javascript", "br", "brotli bytes"},
        {"/game.js", "*, br;q=0.0", 200, "text/javascript", "gzip", "gzip bytes"},
        {"/game.js", "identity", 200, "text/javascript", "", "plain js"},
        {"/game.data", "br, gzip", 200, "application/octet-stream", "gzip", "gzip data"},
        {"/manifest.webmanifest", "", 200, "application/manifest+json", "", "{}"},
        {"/icons/icon-192.png", "", 200, "image/png", "", "png"},
        {"/missing.js", "", 404, nullptr, "", nullptr},
        {"/../secret.txt", "", 404, nullptr, "", nullptr},
        {"/%2e%2e/secret.txt", "", 404, nullptr, "", nullptr},
        {"/help/../../secret.txt", "", 404, nullptr, "", nullptr},
        {"/..%2fsecret.txt", "", 404, nullptr, "", nullptr},
        {"/out/secret.txt", "", 404, nullptr, "", nullptr},
        {"/.env", "", 404, nullptr, "", nullptr},
        {"/time", "", 200, "text/plain", "", nullptr},  // the services still answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " with Accept-Encoding: " + c.acceptEncoding);
        httplib::Headers headers;
        if (*c.acceptEncoding) headers.emplace("Accept-Encoding", c.acceptEncoding);
        // The client does not follow redirects by default, so the 301 for "/help" is seen here and
        // not the page behind it.
        auto res = client.Get(c.path, headers);
        // Stops the test when no reply came, because the lines below dereference it.
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, c.status);
        if (c.type) {
            // Only the beginning is compared, so a charset may follow the type.
            EXPECT_EQ(res->get_header_value("Content-Type").rfind(c.type, 0), 0u)
                << res->get_header_value("Content-Type");
        }
        EXPECT_EQ(res->get_header_value("Content-Encoding"), c.encoding);
        if (c.body) {
            EXPECT_EQ(res->body, c.body);
        }
        if (c.status == 404) {
            // The status alone would not show a refusal that still carried the file's text.
            EXPECT_NE(res->body, "outside");
        }
    }
    // A copy that a client may get in another encoding says so to caches.
    EXPECT_EQ(client.Get("/help?x=1")->get_header_value("Location"), "/help/?x=1");
    auto js = client.Get("/game.js");
    // Sent even with this plain reply, for which no encoding was asked. Without it a cache could
    // hand one client's copy to another that accepts different encodings.
    EXPECT_EQ(js->get_header_value("Vary"), "Accept-Encoding");
    // With no compressed copy beside it, the file has one form and the reply does not depend on
    // the request.
    EXPECT_EQ(client.Get("/game.wasm")->get_header_value("Vary"), "");

    // Only what fell through to "unknown" and the service call are stored, not the files.
    engine::WebClient web;
    auto log = p38test::AdminRequests(web, services.Url("/admin/requests"));
    std::vector<std::string> stored;
    for (const auto& r : log)
        stored.push_back(r["endpoint"].get<std::string>() + " " + r["path"].get<std::string>());
    // The log runs from oldest to newest. The rows before "/missing.js" are files and a redirect,
    // so it is the first entry, and "/time" is the last row. Changing the order of the table can
    // break these two checks.
    EXPECT_EQ(stored.front(), "unknown /missing.js");
    EXPECT_EQ(stored.back(), "time /time");
    for (const auto& s : stored)
        EXPECT_TRUE(s.rfind("unknown ", 0) == 0 || s == "time /time") << s;
}

TEST(ServicesSite, ABrowserRevalidatesAndGetsNotModifiedUntilTheFileChanges) {
    SiteFixture fx;
    p38test::ServicesProcess services(fx.dir / "requests.db", {"--static-dir", fx.site.string()});
    auto client = Raw(services);

    auto first = client.Get("/game.js", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");
    std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    // The plain and the compressed copy are different bytes, so they have different tags.
    EXPECT_NE(client.Get("/game.js")->get_header_value("ETag"), tag);

    auto again = client.Get("/game.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", tag}});
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // The header may list several tags, and a W/ prefix marks a weak one. If-None-Match compares
    // weakly, so the second entry still matches the file's tag.
    auto listed = client.Get(
        "/game.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", "\"other\", W/" + tag}});
    EXPECT_EQ(listed->status, 304);

    // A new build: the same request now gets the new bytes.
    Write(fx.site / "game.js.gz", "new gzip bytes, longer");
    // The old tag is sent on purpose and must no longer match. The new text has 22 bytes instead
    // of 10, so the file differs in size too, even if both writes got the same time stamp.
    auto changed = client.Get("/game.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", tag}});
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, "new gzip bytes, longer");

    // HEAD reports the length that GET would send, but carries no body.
    auto head = client.Head("/game.wasm");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "8");
    EXPECT_TRUE(head->body.empty());
}

TEST(ServicesSite, RepliesCarryCrossOriginHeadersForServicesButNeverForAdmin) {
    p38test::TempFolder dir;
    // Started without --allow-origin, this server lets any origin read its service replies and
    // answers "*". The other one is given two origins and names back the one that matches.
    p38test::ServicesProcess open(dir / "open.db");
    p38test::ServicesProcess listed(
        dir / "listed.db",
        {"--allow-origin", "http://game.example:8000", "--allow-origin", "https://play.example"});
    const std::string game = "http://game.example:8000";
    struct Case {
        const char* what;
        // A pointer, because a server object cannot be copied into the table.
        const p38test::ServicesProcess* server;
        const char* method;  // GET, POST or OPTIONS (a preflight)
        const char* path;
        // Empty means that no Origin header is sent, as with a same-origin GET.
        std::string origin;
        int status;
        std::string allowOrigin;
        // "*" is the same for everyone, so that reply needs no Vary. With a list, the reply
        // depends on the origin and says so even when the origin is refused; otherwise a cache
        // could give the refusal to a listed origin.
        const char* vary;
    } cases[] = {
        {"any origin reads the time", &open, "GET", "/time", game, 200, "*", ""},
        {"a same-origin request needs nothing", &open, "GET", "/time", "", 200, "", ""},
        {"a report post", &open, "POST", "/report/v1/Nope", game, 404, "*", ""},
        {"an unknown path still says who may read the 404", &open, "GET", "/nope", game, 404, "*",
         ""},
        {"admin is not for other origins", &open, "GET", "/admin/requests", game, 200, "", ""},
        {"admin preflight gets nothing", &open, "OPTIONS", "/admin/requests/clear", game, 204, "",
         ""},
        {"preflight of a signed post", &open, "OPTIONS", "/tracing/v1/RouletteAndroid/UserAction",
         game, 204, "*", ""},
        {"a listed origin is named back", &listed, "GET", "/time", game, 200, game, "Origin"},
        {"the second listed origin", &listed, "GET", "/time", "https://play.example", 200,
         "https://play.example", "Origin"},
        {"an unlisted origin gets nothing", &listed, "GET", "/time", "http://evil.example", 200, "",
         "Origin"},
        {"a listed origin's preflight", &listed, "OPTIONS", "/v1/Pay", game, 204, game, "Origin"},
        {"an unlisted origin's preflight", &listed, "OPTIONS", "/v1/Pay", "http://evil.example",
         204, "", "Origin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = Raw(*c.server);
        httplib::Headers headers;
        if (!c.origin.empty()) headers.emplace("Origin", c.origin);
        const std::string method = c.method;
        if (method == "OPTIONS") {
            headers.emplace("Access-Control-Request-Method", "POST");
            // "bad header" contains a space and so is not a valid header name. It must be missing
            // from the echoed list while the other two stay.
            headers.emplace("Access-Control-Request-Headers",
                            "content-type, x-version, bad header");
            headers.emplace("Access-Control-Request-Private-Network", "true");
        }
        auto res = method == "OPTIONS" ? client.Options(c.path, headers)
                   : method == "POST"
                       ? client.Post(c.path, headers, "a=1", "application/x-www-form-urlencoded")
                       : client.Get(c.path, headers);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), c.allowOrigin);
        EXPECT_EQ(res->get_header_value("Vary"), c.vary);
        // A refused preflight also answers 204, so the status grants nothing. Permission lies in
        // the headers, and the browser blocks the request when they are missing, as for admin
        // paths and unlisted origins.
        bool preflightAllowed = method == "OPTIONS" && !c.allowOrigin.empty();
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Methods"),
                  preflightAllowed ? "GET, POST, HEAD" : "");
        // Only plain header names are echoed back.
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Headers"),
                  preflightAllowed ? "content-type, x-version" : "");
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Private-Network"),
                  preflightAllowed ? "true" : "");
    }
    // Preflights are the browser's, not the game's: they are not stored.
    engine::WebClient web;
    // Both servers are asked, since each keeps its own request log.
    for (const auto* server : {&open, &listed})
        for (const auto& r : p38test::AdminRequests(web, server->Url("/admin/requests")))
            EXPECT_NE(r["method"], "OPTIONS") << r.dump();
}

}  // namespace
