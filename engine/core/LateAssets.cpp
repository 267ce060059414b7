/*
 * Keeps the set of asset paths still on their way and the listeners to call when one lands.
 * Expect, or a Want that the page accepts, adds a path; Arrived takes it out and then tells the
 * listeners. All of it lives in one state object created on first use.
 */
#include "engine/core/LateAssets.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/Debugger.h"
#include "engine/core/LatePage.h"

namespace engine {
namespace {

struct State {
    std::set<std::string, std::less<>> pending;
    std::map<int, std::function<void(const std::string&)>> listeners;
    int nextId = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void LateAssets::ExpectFromEnvironment() {
    const char* list = std::getenv("P38_LATE_ASSETS");
    if (!list) return;
    std::string_view rest(list);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view one = rest.substr(0, colon);
        if (!one.empty()) Expect(std::string(one));
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
}

void LateAssets::Expect(const std::string& path) {
    S().pending.insert(path);
}

// The character before the suffix must be a slash: "data/Fonts/a.ttf" matches "Fonts/a.ttf", but
// "MyFonts/a.ttf" does not.
bool LateAssets::SameFile(std::string_view file, std::string_view path) {
    if (file == path) return true;
    return file.size() > path.size() && file.ends_with(path) &&
           file[file.size() - path.size() - 1] == '/';
}

bool LateAssets::Pending(std::string_view path,
                         std::initializer_list<std::string_view> extensions) {
    for (const std::string& p : S().pending) {
        if (SameFile(path, p)) return true;
        for (std::string_view ext : extensions) {
            // With ".wav", a pending "Sounds/click.wav" gives the stem "Sounds/click", so a path
            // without extension matches too.
            const std::string_view stem = std::string_view(p).substr(0, p.size() - ext.size());
            if (p.ends_with(ext) && SameFile(path, stem)) return true;
        }
    }
    return false;
}

bool LateAssets::AnyPending() {
    return !S().pending.empty();
}

void LateAssets::FirstScreenShown() {
    TellPageFirstScreenShown();
}

bool LateAssets::Want(const std::string& path) {
    if (Pending(path)) return true;
    // A refused path is not marked pending, as no arrival would ever clear it.
    if (!FetchOnDemand(path)) return false;
    Expect(path);
    return true;
}

void LateAssets::Arrived(const std::string& path) {
    // Erased before the listeners run, so one that asks Pending about this path can already reload
    // it. The path must be spelled as it was in Expect.
    S().pending.erase(path);
    Debugger::Log("assets: " + path + " arrived");
    const auto listeners = S().listeners;  // a listener may remove itself
    for (const auto& [id, l] : listeners)
        l(path);
}

int LateAssets::AddListener(std::function<void(const std::string&)> listener) {
    const int id = S().nextId++;
    S().listeners.emplace(id, std::move(listener));
    return id;
}

void LateAssets::RemoveListener(int id) {
    S().listeners.erase(id);
}

// The id counter keeps running, so an id from before the reset cannot remove a later listener.
void LateAssets::Reset() {
    S().pending.clear();
    S().listeners.clear();
}

}  // namespace engine
