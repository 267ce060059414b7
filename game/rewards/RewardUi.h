#pragma once
// Small shared pieces of the reward screens: sounds, the record and configuration, texts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct GameData;
struct XmlConfig;

namespace rewards {

// The clip "Audios/<name>" (nothing when the audio service is missing or sound is off).
void PlayClip(std::string_view name);
void PlayClick();
// The record (null before the start-up loaded it) and the current configuration.
GameData* Record();
std::shared_ptr<const XmlConfig> Config();
// A text of a language group on `label`, kept across language switches.
void SetText(engine::Text* label, std::string_view group, std::string_view key,
             std::vector<std::string> args = {});
// A plain number or text on `label`.
void SetPlain(engine::Text* label, std::string_view text);
// "1,234,567": thousands separators, no decimals.
std::string N0(int64_t value);
// The picture of favo item `name` in `group`.
std::string FavoPicture(int32_t group, std::string_view name);
std::string GroupIconPicture(int32_t group);
void SetActive(engine::Node* n, bool on);

}  // namespace rewards
}  // namespace game
