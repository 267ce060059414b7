#pragma once
// Raised for a table scene or room that cannot be played: a spot key with no spot object, a
// drag chip missing from "MoveLayer", a scene part missing, or a room with fewer than five
// chip values. The configuration tool's validator already refuses such a room.
#include <stdexcept>
#include <string>

namespace game {

class TableSceneError : public std::runtime_error {
  public:
    explicit TableSceneError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
