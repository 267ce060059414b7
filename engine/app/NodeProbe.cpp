/*
 * Looks a node up by path and packs its state into one JSON object, which holds "found" alone when
 * there is no such node.
 */
#include "engine/app/NodeProbe.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace engine {

std::string DescribeNode(std::string_view path) {
    nlohmann::json out;
    Node* node = World::Find(path);
    out["found"] = node != nullptr;
    if (node) {
        const Rect r = node->rect().ScreenRect();  // y up
        out["visible"] = node->activeInHierarchy();
        out["x"] = r.x;
        // Flips to a top-left origin: on a 720 pixel high screen, a rectangle from y 100 to 150
        // gets 720 - 150 = 570.
        out["y"] = static_cast<float>(Screen::height) - r.yMax();
        out["width"] = r.width;
        out["height"] = r.height;
        out["screenWidth"] = Screen::width;
        out["screenHeight"] = Screen::height;
        if (auto* text = node->GetComponent<Text>()) {
            out["text"] = text->text;
            if (UiPass::renderer)
                out["drawn"] = UiPass::renderer->DrawnText(text->text, text->Style(1));
        }
    }
    // With the replace handler, invalid UTF-8 in a text becomes U+FFFD; the default handler would
    // throw.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
