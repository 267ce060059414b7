/*
 * Turns a GET or HEAD request path into a file below a fixed root and builds the reply for it.
 * Serve first maps the path by text alone with Resolve, then has InsideAsFile check the real
 * location on disk, and only then picks a precompressed copy, computes the tag and answers 304 or
 * 200. A false result leaves the request for the caller to answer. The canonical root is the only
 * state, set once in the constructor and read by the const Serve.
 */
#include "StaticSite.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "HeaderList.h"

namespace services {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The file a request path names, or empty when it names none of ours. The path arrives
// percent-decoded, so "%2e%2e" is seen here as "..".
fs::path Resolve(const fs::path& root, const std::string& requestPath) {
    // An empty path is the refusal value, so an accepted request has to yield a non-empty one: "/"
    // gives the root itself, and "/a//b/" gives root/a/b because empty parts are skipped.
    if (requestPath.empty() || requestPath.front() != '/') return {};
    // A NUL would cut the name short in the system call, and a backslash could act as a second
    // separator that the split on '/' does not see.
    if (requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos)
        return {};
    fs::path file = root;
    size_t start = 1;
    while (start <= requestPath.size()) {
        size_t end = requestPath.find('/', start);
        if (end == std::string::npos) end = requestPath.size();
        std::string_view part(requestPath.data() + start, end - start);
        if (!part.empty()) {
            if (part.front() == '.') return {};  // "..", "." and hidden files alike
            // A part holds no slash, so it can't be an absolute path, which operator/= would put
            // in place of the root.
            file /= std::string(part);
        }
        start = end + 1;
    }
    return file;
}

// Whether `file` is a regular file whose real location is inside `root` (both canonical).
bool InsideAsFile(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    // canonical follows symbolic links and fails for a missing file, so a link is judged by where
    // it leads.
    fs::path real = fs::canonical(file, ec);
    if (ec || !fs::is_regular_file(real, ec)) return false;
    // Paths are compared component by component, not as text: for root /srv/site, the file
    // /srv/site-old/x differs at the second name and is refused, though its text starts with the
    // root's.
    auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end() && realIt != real.end();
}

// The tag joins size, modification time and coding, as in "1200-<stamp>-br" for a 1200-byte brotli
// copy. The coding keeps two forms of one file apart even when size and time agree.
std::string EntityTag(const fs::path& file, uintmax_t size, const std::string& coding) {
    std::error_code ec;
    auto stamp = fs::last_write_time(file, ec).time_since_epoch().count();
    return "\"" + std::to_string(size) + "-" + std::to_string(stamp) +
           (coding.empty() ? "" : "-" + coding) + "\"";
}

bool TagMatches(std::string_view ifNoneMatch, const std::string& tag) {
    for (std::string_view item : HeaderList(ifNoneMatch)) {
        // Weak and strong tags count as equal here, so W/"x" matches "x".
        if (item.substr(0, 2) == "W/") item.remove_prefix(2);
        if (item == "*" || item == tag) return true;
    }
    return false;
}

}  // namespace

std::string ContentTypeFor(std::string_view fileName) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".txt", "text/plain; charset=utf-8"},
        {".xml", "application/xml"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webp", "image/webp"},
        {".ico", "image/x-icon"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".woff2", "font/woff2"},
        {".ogg", "audio/ogg"},
        {".wav", "audio/wav"},
        {".mp3", "audio/mpeg"},
    };
    std::string name = Lower(fileName);
    auto dot = name.rfind('.');
    // A slash after the last dot means the dot belongs to a folder, so "v1.2/readme" has no
    // extension and gets the default type.
    if (dot != std::string::npos && name.find('/', dot) == std::string::npos) {
        std::string_view extension = std::string_view(name).substr(dot);
        for (const auto& [ext, type] : kTypes)
            if (extension == ext) return type;
    }
    return "application/octet-stream";
}

// The coding's own entry outweighs "*": for "gzip;q=0, *" gzip is refused while br is accepted
// through the star. `coding` must be given in lower case, since only the header's side is lowered.
bool AcceptsEncoding(std::string_view acceptEncoding, std::string_view coding) {
    bool byName = false, byNameRefused = false, byStar = false;
    for (std::string_view item : HeaderList(acceptEncoding)) {
        std::string_view name = item, params;
        if (auto semi = item.find(';'); semi != std::string_view::npos) {
            name = TrimBlanks(item.substr(0, semi));
            params = item.substr(semi + 1);
        }
        // "q=0", "q=0.0", "q=0.000" refuse; any other q-value accepts.
        std::string p = Lower(params);
        p.erase(std::remove_if(p.begin(), p.end(), [](char c) { return c == ' ' || c == '\t'; }),
                p.end());
        // For "q=0.5" the search stops at the 5, so the coding is accepted; "q=0.0" holds nothing
        // but zeros and dots and is refused. A bare "q=" does not refuse.
        bool refused = p.rfind("q=", 0) == 0 && p.size() > 2 &&
                       p.find_first_not_of("0.", 2) == std::string::npos;
        std::string lowered = Lower(name);
        if (lowered == coding)
            (refused ? byNameRefused : byName) = true;
        else if (lowered == "*" && !refused)
            byStar = true;
    }
    return byName || (byStar && !byNameRefused);
}

StaticSite::StaticSite(const fs::path& root) {
    std::error_code ec;
    // InsideAsFile compares against canonical file paths, so the root must be canonical too, or a
    // root reached through a link would match no file.
    root_ = fs::canonical(root, ec);
    if (ec || !fs::is_directory(root_, ec))
        throw std::runtime_error("not a folder: " + root.string());
}

bool StaticSite::Serve(const httplib::Request& req, httplib::Response& res) const {
    if (req.method != "GET" && req.method != "HEAD") return false;
    fs::path file = Resolve(root_, req.path);
    if (file.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        // The index page is checked before the redirect, so a folder without one is reported as
        // not found instead of redirecting first.
        if (!InsideAsFile(root_, file / "index.html")) return false;
        if (req.path.back() != '/') {
            // A folder's page is addressed with its slash, so its relative links resolve.
            auto query = req.target.find('?');
            // The query is taken from the raw target and kept: "/play?x=1" goes to "/play/?x=1".
            res.set_redirect(
                req.path + "/" +
                    (query == std::string::npos ? std::string() : req.target.substr(query)),
                301);
            return true;
        }
        file /= "index.html";
    }
    if (!InsideAsFile(root_, file)) return false;

    // The smallest form the client takes: brotli, then gzip, then the file itself.
    struct Variant {
        const char* suffix;
        const char* coding;
    };
    static const Variant kVariants[] = {{".br", "br"}, {".gz", "gzip"}};
    std::string accept = req.get_header_value("Accept-Encoding");
    fs::path chosen = file;
    std::string coding;
    bool hasVariants = false;
    for (const auto& v : kVariants) {
        // += appends to the name itself, giving app.js.br; /= would add a path component.
        fs::path candidate = file;
        candidate += v.suffix;
        if (!InsideAsFile(root_, candidate)) continue;
        // Set even when the client does not accept the copy: the plain reply depends on
        // Accept-Encoding as well, and a cache must know that.
        hasVariants = true;
        // The table's order is the preference; once a coding is chosen, later variants can't
        // replace it.
        if (coding.empty() && AcceptsEncoding(accept, v.coding)) {
            chosen = candidate;
            coding = v.coding;
        }
    }

    // Size and tag describe the chosen copy, not the plain file, because its bytes are the ones
    // sent.
    uintmax_t size = fs::file_size(chosen, ec);
    if (ec) return false;
    std::string tag = EntityTag(chosen, size, coding);
    res.set_header("Cache-Control", "no-cache");
    res.set_header("ETag", tag);
    res.set_header("X-Content-Type-Options", "nosniff");
    if (hasVariants) res.set_header("Vary", "Accept-Encoding");
    // The headers above are set before this test so that a 304 carries the same tag and cache
    // rules as a 200.
    if (req.has_header("If-None-Match") && TagMatches(req.get_header_value("If-None-Match"), tag)) {
        res.status = 304;
        return true;
    }

    // The provider lambda runs after Serve has returned, so it shares ownership of the buffer.
    auto body = std::make_shared<std::string>();
    {
        std::ifstream in(chosen, std::ios::binary);
        body->resize(static_cast<size_t>(size));
        if (!in.read(body->data(), static_cast<std::streamsize>(body->size()))) return false;
    }
    if (!coding.empty()) res.set_header("Content-Encoding", coding);
    res.status = 200;
    // A content provider of known length: httplib sends it as it is and compresses nothing
    // on the fly, so a precompressed copy is never compressed twice.
    res.set_content_provider(body->size(), ContentTypeFor(file.filename().string()),
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // The type passed above comes from `file`, not `chosen`:
                                 // "app.js.br" would end in an unknown extension.
                                 return sink.write(body->data() + offset, length);
                             });
    return true;
}

}  // namespace services
