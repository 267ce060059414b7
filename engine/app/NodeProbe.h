#pragma once
// What a test driver outside the program sees of a node: whether it exists and shows, where it
// is on the screen and what its Text says. The browser test reads it through the web build's
// exported hooks (WebTestHooks.cpp) to touch a node like a player and read the result.
#include <string>
#include <string_view>

namespace engine {

// A JSON object for the node at `path` (World::Find): {"found":false} or {"found":true,
// "visible":bool, "x","y","width","height" (its screen rectangle in pixels, from the top left
// corner, as the browser counts), "screenWidth","screenHeight", and "text" when it has a Text,
// with "drawn": what of it the fonts draw now (Renderer::DrawnText)}.
std::string DescribeNode(std::string_view path);

}  // namespace engine
