#pragma once
// A built folder served read-only over HTTP (the browser build, so the game and its services
// share one origin). A path names a file under the folder; a folder's path serves its
// index.html. The type follows the file's extension (application/wasm for .wasm). When the
// client accepts it, a precompressed copy beside the file (name.br, then name.gz) is sent with
// its Content-Encoding, and replies say Vary: Accept-Encoding. Every reply carries an ETag and
// "Cache-Control: no-cache", so a browser revalidates and never keeps a stale build.
// Nothing outside the folder is reachable: ".." and hidden names are refused, and a symbolic
// link that leads out of the folder is not followed.
#include <httplib.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace services {

class StaticSite {
  public:
    // Throws std::runtime_error when `root` is not a folder.
    explicit StaticSite(const std::filesystem::path& root);

    // Answers a GET or HEAD for a file of the site (200, or 304 for a matching If-None-Match)
    // and returns true; false when the path names no file of the site (`res` untouched).
    bool Serve(const httplib::Request& req, httplib::Response& res) const;

  private:
    std::filesystem::path root_;  // canonical
};

// The Content-Type for a file name, by its extension; application/octet-stream when unknown.
std::string ContentTypeFor(std::string_view fileName);

// Whether an Accept-Encoding header value accepts `coding` ("gzip", "br"): named or "*" with a
// q-value above 0.
bool AcceptsEncoding(std::string_view acceptEncoding, std::string_view coding);

}  // namespace services
