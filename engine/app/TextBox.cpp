#include "engine/app/TextBox.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

void SyncTextBox() {
    // Text events (and the on-screen keyboard) only while a text field has the focus.
    if (Input::textInput() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::textInput())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
