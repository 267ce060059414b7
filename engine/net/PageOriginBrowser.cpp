#include "engine/net/PageOrigin.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// location.origin is "null" for a page opened from a file: no origin then. (No "!==" here: the
// C preprocessor splits it into "!= =".)
EM_JS(char*, LocationOrigin, (), {
    var text = "";
    if (typeof location != "undefined" && location.origin != "null") text = location.origin;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

}  // namespace

std::string PageOrigin() {
    char* text = LocationOrigin();
    std::string origin = text ? text : "";
    std::free(text);
    return origin;
}

}  // namespace engine
