/*
 * Turns relative resource paths into files under one root folder and reads them whole. Locate
 * checks the path and picks the file, ReadFile reads it, and LoadText and LoadBytes chain the two,
 * passing a failure on as nullopt. The root is shared static state, so SetRoot changes later
 * lookups only. LoadLayout goes through LayoutLoader instead.
 */
#include "engine/core/Resources.h"

#include "engine/core/Debugger.h"
#include "engine/core/LayoutLoader.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string FindDefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("P38_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return (exe.parent_path() / "assets").string();
    return "assets";
}

std::string& RootSlot() {
    // Worked out once, on first use; DefaultRoot looks at the environment afresh.
    static std::string root = FindDefaultRoot();
    return root;
}

// Resource paths are relative and stay inside the root.
bool SafePath(std::string_view path) {
    // Joining an absolute path with operator/ would discard the root.
    if (path.empty() || path.front() == '/') return false;
    const std::filesystem::path p{std::string(path)};
    // Compares whole path parts: "a/../b" is refused, "a..b" passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

const std::string& Resources::Root() {
    return RootSlot();
}

std::string Resources::DefaultRoot() {
    return FindDefaultRoot();
}

void Resources::SetRoot(std::string root) {
    RootSlot() = std::move(root);
}

std::optional<std::string> Resources::Locate(std::string_view path,
                                             const std::vector<std::string>& extensions) {
    if (!SafePath(path)) return std::nullopt;
    const std::filesystem::path base = std::filesystem::path(Root()) / std::string(path);
    std::error_code ec;
    // A folder of the same name does not count, so the extensions still get their turn.
    if (std::filesystem::is_regular_file(base, ec)) return base.string();
    for (const auto& ext : extensions) {
        std::filesystem::path p = base;
        // Appends rather than replaces: "Data/v1.2" becomes "Data/v1.2.json", not "Data/v1.json".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    // Sized first and read in one go: a stream copied a character at a time made reading the
    // scenes a good part of the browser build's start.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The stream was opened at its end, so this position is the file's length.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read fails too, so a partial text is never returned.
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

Node* Resources::LoadLayout(std::string_view path, Node* parent) {
    try {
        // Only a LayoutError is caught; other exceptions reach the caller.
        return LayoutLoader::Instantiate(path, parent);
    } catch (const LayoutError& e) {
        Debugger::LogError(std::string("Layout error: ") + e.what());
        return nullptr;
    }
}

}  // namespace engine
