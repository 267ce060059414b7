/*
 * Reads the cross-promotion groups and their items from XML into plain structs. Load fetches the
 * resource and hands its text to Parse, which walks groups and items and converts attributes
 * through three small helpers. Parse reports trouble by throwing; Load turns that into a log line
 * and an empty result, so callers need only check for nullopt.
 */
#include "game/monetise/AdDataList.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/codec/XmlDocument.h"
#include "engine/codec/XmlError.h"
#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"

namespace game {
namespace {

std::string Text(const engine::XmlNode& e, std::string_view name) {
    auto v = e.Attribute(name);
    return v ? std::string(*v) : std::string();
}

// A missing attribute counts as 0, but one that is present must be a number from end to end: "12"
// passes, while "12px", " 12", an empty value or one too large for int throws.
int Int(const engine::XmlNode& e, std::string_view name) {
    auto v = e.Attribute(name);
    if (!v) return 0;
    int out = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || end != v->data() + v->size())
        throw std::runtime_error(e.Path() + ": " + std::string(name) + " is not a number");
    return out;
}

// Missing means false. Only the two spellings of each word are accepted, so "1" or "TRUE" throws.
bool Bool(const engine::XmlNode& e, std::string_view name) {
    auto v = e.Attribute(name);
    if (!v) return false;
    if (*v == "true" || *v == "True") return true;
    if (*v == "false" || *v == "False") return false;
    throw std::runtime_error(e.Path() + ": " + std::string(name) + " is not true or false");
}

}  // namespace

AdDataList AdDataList::Parse(std::string_view xml) {
    const engine::XmlDocument doc = engine::XmlDocument::Parse(xml);
    const engine::XmlNode root = doc.Root();
    if (!root || root.Name() != "AdDataList")
        throw std::runtime_error("the root is not AdDataList");
    AdDataList list;
    for (const engine::XmlNode& g : root.Children()) {
        // Elements of other names are skipped without an error, here and among the items below.
        if (g.Name() != "AdData") continue;
        ::game::AdData group;
        group.Index = Int(g, "Index");
        group.Name = Text(g, "Name");
        group.IsTriangle = Bool(g, "IsTriangle");
        group.IsBanner = Bool(g, "IsBanner");
        group.IsFull = Bool(g, "IsFull");
        for (const engine::XmlNode& i : g.Children()) {
            if (i.Name() != "AdItem") continue;
            // The values fill AdItem by position, so their order must follow the struct's.
            // Swapping two of its strings would still compile.
            group.AdItem.push_back({Int(i, "Index"), Text(i, "Name"), Text(i, "Image"),
                                    Text(i, "Link"), Text(i, "WP")});
        }
        list.AdData.push_back(std::move(group));
    }
    return list;
}

std::optional<AdDataList> AdDataList::Load() {
    auto text = engine::Resources::LoadText("AD/AdConfig");
    if (!text) {
        engine::Debugger::Warn("AD/AdConfig is missing: no cross-promotion");
        return std::nullopt;
    }
    try {
        // The list is taken whole or not at all: one bad number in any group loses every group.
        return Parse(*text);
    } catch (const std::exception& e) {
        engine::Debugger::LogError(std::string("AD/AdConfig unreadable, no cross-promotion: ") +
                                   e.what());
        return std::nullopt;
    }
}

}  // namespace game
