#pragma once
// A small animation controller: named parameters (bool, int, float, trigger) switch between
// states, and each state is a frame animation (a list of pictures shown on the node's Image
// at `fps`, looping or stopping on the last picture). A transition fires when all its
// conditions hold; "from": "Any" fires from every state (but not into the state it is in)
// and is checked before the current state's own transitions.
// With exitTime the transition waits until a non-looping state has shown its last frame.
// Triggers are used up by the transition that reads them.
//
//   {"type": "Animator", "defaultState": "idle",
//    "parameters": [{"name": "win", "type": "Trigger"}],
//    "states": [{"name": "idle", "frames": ["Textures/fx/a0"], "fps": 10},
//               {"name": "shine", "frames": ["Textures/fx/s0", "Textures/fx/s1"], "fps": 12,
//               "loop": false}],
//    "transitions": [{"from": "idle", "to": "shine", "conditions": [{"param": "win", "mode":
//    "If"}]},
//                    {"from": "shine", "to": "idle", "exitTime": true}]}
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Image;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::string_view names[] = {"Bool", "Int", "Float", "Trigger"};
};
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::string_view names[] = {"If",   "IfNot",  "Greater",
                                                 "Less", "Equals", "NotEqual"};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

struct AnimatorState {
    std::string name;
    std::vector<std::string> frames;
    float fps = 12;
    bool loop = true;
};

struct AnimatorCondition {
    std::string param;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // a state name or "Any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool exitTime = false;
};

template <>
struct FieldCodec<AnimatorParameter> {
    static void Load(AnimatorParameter& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const AnimatorParameter& s, AnimatorParameter& d, const CloneMap&) { d = s; }
};
template <>
struct FieldCodec<AnimatorState> {
    static void Load(AnimatorState& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const AnimatorState& s, AnimatorState& d, const CloneMap&) { d = s; }
};
template <>
struct FieldCodec<AnimatorTransition> {
    static void Load(AnimatorTransition& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const AnimatorTransition& s, AnimatorTransition& d, const CloneMap&) { d = s; }
};

class Animator : public Component {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;   // empty: the first state
    Image* image = nullptr;     // default: the Image on this node
    bool unscaledTime = false;  // true: runs on real time (while the game is paused too)
    float speed = 1;

    void SetBool(const std::string& name, bool v);
    void SetInteger(const std::string& name, int v);
    void SetFloat(const std::string& name, float v);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Jumps to a state from its first frame.
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    int currentFrame() const { return frame_; }
    // A non-looping state has shown its last frame.
    bool finished() const;

    void Awake() override;
    void Update() override;

    static void Fields(FieldTable& f);

  private:
    const AnimatorState* State(const std::string& name) const;
    bool Holds(const AnimatorCondition& c) const;
    void Show();
    float& Value(const std::string& name);

    std::map<std::string, float> values_;
    std::string current_;
    int frame_ = 0;
    float clock_ = 0;
};

}  // namespace engine
