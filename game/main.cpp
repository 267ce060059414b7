// The pocket38 program: the engine's main loop with the game's first scene.
#include "engine/app/App.h"

int main(int argc, char** argv) {
    return engine::App::Run(argc, argv, "Demo");
}
