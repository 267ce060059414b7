/*
 * Works out the full path of a screenshot, creates its folder and has the renderer write the file.
 * A failure is logged and gives an empty path.
 */
#include "engine/device/ScreenCapture.h"

#include "engine/core/Debugger.h"
#include "engine/render/Renderer.h"

namespace engine {

ScreenCapture::ScreenCapture(Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

std::filesystem::path ScreenCapture::Capture(const std::string& fileName) {
    if (fileName.empty()) {
        Debugger::LogError("ScreenCapture: no file name");
        return {};
    }
    std::filesystem::path path(fileName);
    if (path.is_relative()) path = folder_ / path;
    std::error_code ec;
    // The error code keeps this from throwing. It is not looked at: if the folder is missing, the
    // save below fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!renderer_.SaveScreenshot(path.string())) {
        Debugger::LogError("ScreenCapture: could not write " + path.string());
        return {};
    }
    return path;
}

}  // namespace engine
