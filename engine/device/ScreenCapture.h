#pragma once
// Screen capture to a PNG file: the last finished frame of the renderer (the offscreen backend
// in tests). A relative file name is placed in the capture folder (the data folder, set by the
// app); an absolute one is used as it is.
#include <filesystem>
#include <string>

namespace engine {

class Renderer;

class ScreenCapture {
  public:
    ScreenCapture(Renderer& renderer, std::filesystem::path folder);
    // The file that was written, or empty (and a logged error) when nothing was written.
    std::filesystem::path Capture(const std::string& fileName);

  private:
    Renderer& renderer_;
    std::filesystem::path folder_;
};

}  // namespace engine
