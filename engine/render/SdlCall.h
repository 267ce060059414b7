#pragma once
// One SDL drawing call as an SDL backend made it, with the state it was made in; the frame
// benchmark replays a frame's list straight into SDL to measure what the engine adds. A
// picture the software backend turns itself is logged twice: as the turned copy SDL alone
// would be asked for (`sdlAlone`), and as the copy of the already turned pixels that was made
// (`turnedHere`); a replay takes one of the two.
#include <SDL.h>

namespace engine {

struct SdlCall {
    enum class Kind {
        Clear,   // SDL_RenderClear in `color`
        Copy,    // SDL_RenderCopyExF of `texture` with its colour/alpha mod `color` and `blend`
        Fill,    // SDL_RenderFillRectF of `dst` in `color` (blended)
        Clip,    // SDL_RenderSetClipRect to `clip`, or none when `clipped` is false
        Target,  // SDL_SetRenderTarget to `texture` (null: the default target)
    };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    bool wholeSource = false;  // copy the whole texture (src unused)
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    bool sdlAlone = false;
    bool turnedHere = false;
};

}  // namespace engine
