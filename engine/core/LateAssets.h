#pragma once
// Files of the assets folder that arrive after the game has started: the browser build
// fetches the big ones its first screens do not need (the sound effects, the full fonts, the
// music, the spoken numbers) once the game shows its first screen (the menu or the tutorial,
// not the splash before them) and writes them in place. Until one has landed, whoever would
// read it waits for it rather than showing it broken or logging it missing (a font draws no
// text it lacks glyphs for, a clip stays silent); when it lands, the listeners reload it.
// Paths are relative to the assets folder, with their extension ("Fonts/NotoSansCJK-Bold.ttc").
// Some files come only when asked for (Want: the browser's font pieces a typed name needs).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LateAssets {
  public:
    // The paths in $P38_LATE_ASSETS, separated by ':' (the page sets it before the game runs).
    static void ExpectFromEnvironment();
    static void Expect(const std::string& path);
    // `path` (relative, or a full file path under the assets folder), or `path` with one of
    // `extensions`, is still on its way.
    static bool Pending(std::string_view path,
                        std::initializer_list<std::string_view> extensions = {});
    static bool AnyPending();
    // The game shows its first screen: what is pending may come now (the browser page starts
    // fetching it; elsewhere nothing is pending). Until then the start has the network and
    // the page's time to itself.
    static void FirstScreenShown();
    // Asks for `path`, a file fetched only on demand: true while it is on its way (Arrived
    // tells when it lands), false when there is no such file to fetch (the desktop never has
    // one) or its fetch failed for good.
    static bool Want(const std::string& path);
    // The file is in place: no longer pending, and every listener is told (with its relative
    // path). A path that was not expected is passed on all the same (a file written anew).
    static void Arrived(const std::string& path);
    static int AddListener(std::function<void(const std::string&)> listener);
    static void RemoveListener(int id);
    // Nothing pending, no listeners (tests).
    static void Reset();

    // `file` (relative, or a full path ending in "/" + path) is the asset at `path`.
    static bool SameFile(std::string_view file, std::string_view path);
};

}  // namespace engine
