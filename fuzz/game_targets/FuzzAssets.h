#pragma once
// A scratch assets folder for the fuzz targets that read a resource by path: the input is
// written as that resource, then the game reads it as it reads its shipped copy.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"

namespace p38fuzz {

inline const std::filesystem::path& ScratchAssets() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("p38-fuzz-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        engine::Resources::SetRoot(d.string());
        return d;
    }();
    return dir;
}

inline void WriteAsset(const std::string& path, const uint8_t* data, size_t size) {
    const auto file = ScratchAssets() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace p38fuzz
