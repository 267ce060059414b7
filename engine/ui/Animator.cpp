/*
 * Loads animator data from JSON and runs it as a state machine over picture frames. Awake fills
 * the parameter values and plays the first state; each Update then fires at most one transition,
 * advances the frame clock and shows the resulting picture. All parameter types share one map of
 * floats, with bools and triggers stored as 0 or 1. The current state is kept by name and looked
 * up again when needed.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {
namespace {

template <class T>
void Read(T& out, const nlohmann::json& j, const char* key, LoadContext& ctx) {
    // A missing key leaves the member's default untouched.
    if (j.contains(key)) FieldCodec<T>::Load(out, j[key], ctx);
}

// Rejects keys outside the known list, so a misspelt key is reported as an error instead of
// silently leaving a default in place.
void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> known,
               LoadContext& ctx) {
    if (!j.is_object()) ThrowFieldError(ctx, "expected an object");
    for (const auto& [k, v] : j.items()) {
        bool ok = false;
        for (const char* n : known)
            ok = ok || k == n;
        if (!ok) ThrowFieldError(ctx, "unknown key \"" + k + "\"");
    }
}

}  // namespace

// Must stay above AnimatorTransition's Load, which reads a vector of conditions and so needs this
// specialization declared first.
template <>
struct FieldCodec<AnimatorCondition> {
    static void Load(AnimatorCondition& m, const nlohmann::json& j, LoadContext& ctx) {
        CheckKeys(j, {"param", "mode", "threshold"}, ctx);
        Read(m.param, j, "param", ctx);
        Read(m.mode, j, "mode", ctx);
        Read(m.threshold, j, "threshold", ctx);
    }
    static void Copy(const AnimatorCondition& s, AnimatorCondition& d, const CloneMap&) { d = s; }
};

void FieldCodec<AnimatorParameter>::Load(AnimatorParameter& m, const nlohmann::json& j,
                                         LoadContext& ctx) {
    CheckKeys(j, {"name", "type", "default"}, ctx);
    Read(m.name, j, "name", ctx);
    Read(m.type, j, "type", ctx);
    if (j.contains("default")) {
        const auto& v = j["default"];
        // Accepts true and false as well as numbers, since values are stored as floats: true
        // becomes 1.
        if (v.is_boolean())
            m.defaultValue = v.get<bool>() ? 1.f : 0.f;
        else
            Read(m.defaultValue, j, "default", ctx);
    }
}

void FieldCodec<AnimatorState>::Load(AnimatorState& m, const nlohmann::json& j, LoadContext& ctx) {
    CheckKeys(j, {"name", "frames", "fps", "loop"}, ctx);
    Read(m.name, j, "name", ctx);
    Read(m.frames, j, "frames", ctx);
    Read(m.fps, j, "fps", ctx);
    Read(m.loop, j, "loop", ctx);
}

void FieldCodec<AnimatorTransition>::Load(AnimatorTransition& m, const nlohmann::json& j,
                                          LoadContext& ctx) {
    CheckKeys(j, {"from", "to", "conditions", "exitTime"}, ctx);
    Read(m.from, j, "from", ctx);
    Read(m.to, j, "to", ctx);
    Read(m.conditions, j, "conditions", ctx);
    Read(m.exitTime, j, "exitTime", ctx);
}

// Gives the setters a writable slot. An unknown name is added at 0 after the warning, so it warns
// once per name and later calls find the entry.
float& Animator::Value(const std::string& name) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        Debugger::Warn("Animator on '" + node()->Path() + "': no parameter \"" + name + "\"");
        it = values_.emplace(name, 0.f).first;
    }
    return it->second;
}

void Animator::SetBool(const std::string& n, bool v) {
    Value(n) = v ? 1.f : 0.f;
}
void Animator::SetInteger(const std::string& n, int v) {
    Value(n) = static_cast<float>(v);
}
void Animator::SetFloat(const std::string& n, float v) {
    Value(n) = v;
}
void Animator::SetTrigger(const std::string& n) {
    Value(n) = 1;
}
void Animator::ResetTrigger(const std::string& n) {
    Value(n) = 0;
}

// The getters look up without inserting or warning; an unknown parameter reads as false or 0.
bool Animator::GetBool(const std::string& n) const {
    auto it = values_.find(n);
    return it != values_.end() && it->second != 0;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = values_.find(n);
    // Rounds to the nearest integer, so a parameter set to 2.6 as a float reads as 3.
    return it == values_.end() ? 0 : static_cast<int>(std::lround(it->second));
}
float Animator::GetFloat(const std::string& n) const {
    auto it = values_.find(n);
    return it == values_.end() ? 0 : it->second;
}

// The first state with a matching name wins. The pointer leads into the states vector, so it must
// not be kept across changes to that vector.
const AnimatorState* Animator::State(const std::string& name) const {
    for (const auto& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Parameters get their defaults before Play, overwriting values set on them earlier. With no
// default state and no states, nothing is played and the current state stays empty.
void Animator::Awake() {
    if (!image) image = node()->GetComponent<Image>();
    for (const auto& p : parameters)
        values_[p.name] = p.defaultValue;
    const std::string first = !defaultState.empty() ? defaultState
                              : states.empty()      ? ""
                                                    : states.front().name;
    if (!first.empty()) Play(first);
}

void Animator::Play(const std::string& state) {
    // An unknown name leaves the present state, frame and clock running as they were.
    if (!State(state)) {
        Debugger::Warn("Animator on '" + node()->Path() + "': no state \"" + state + "\"");
        return;
    }
    current_ = state;
    frame_ = 0;
    clock_ = 0;
    // Shows the first picture at once instead of waiting for the next Update.
    Show();
}

// Reaching the last frame is not enough: it must also have been displayed for its full duration,
// 0.1 s at 10 fps. Update parks the clock at exactly that value, so this stays true until another
// Play. The lower bound on fps avoids a division by zero.
bool Animator::finished() const {
    const AnimatorState* s = State(current_);
    return s && !s->loop && frame_ >= static_cast<int>(s->frames.size()) - 1 &&
           clock_ >= 1.f / std::max(s->fps, 0.001f);
}

// A parameter nobody has set reads as 0, so IfNot holds for it. Equals and NotEqual compare floats
// exactly.
bool Animator::Holds(const AnimatorCondition& c) const {
    const float v = GetFloat(c.param);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

void Animator::Show() {
    const AnimatorState* s = State(current_);
    if (!image || !s || s->frames.empty()) return;
    image->sprite = s->frames[static_cast<size_t>(
        std::min<int>(frame_, static_cast<int>(s->frames.size()) - 1))];
}

void Animator::Update() {
    // "Any" transitions first, then the current state's, each in the order written.
    const AnimatorTransition* fire = nullptr;
    // Pass 0 looks only at "Any" transitions and pass 1 only at the rest; the first match ends the
    // search.
    for (int pass = 0; pass < 2 && !fire; ++pass) {
        for (const auto& t : transitions) {
            const bool any = t.from == "Any";
            if (any != (pass == 0)) continue;
            // An "Any" transition into the current state is skipped, otherwise one whose
            // conditions stay true would restart the state on every Update.
            if (any ? t.to == current_ : t.from != current_) continue;
            if (t.exitTime && !finished()) continue;
            // With no conditions this stays true, so the transition fires at once, or as soon as
            // the state finishes if exitTime is set.
            bool ok = true;
            for (const auto& c : t.conditions)
                ok = ok && Holds(c);
            if (ok) {
                fire = &t;
                break;
            }
        }
    }
    // Only the fired transition clears its triggers; a trigger tested by a transition that did not
    // fire stays set for a later Update. Bool, Int and Float parameters keep their values.
    if (fire) {
        for (const auto& c : fire->conditions) {
            for (const auto& p : parameters) {
                if (p.name == c.param && p.type == AnimatorParameterType::Trigger)
                    values_[p.name] = 0;
            }
        }
        Play(fire->to);
    }
    // Looked up after the transition, so this frame's time already counts towards the new state.
    // With fps at 0 or below, the state stays on the picture Play showed.
    const AnimatorState* s = State(current_);
    if (!s || s->frames.empty() || s->fps <= 0) return;
    clock_ += (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
    const float step = 1.f / s->fps;
    const int last = static_cast<int>(s->frames.size()) - 1;
    // A long frame can pass several pictures. At 10 fps with 0.25 s on the clock, it moves on two
    // frames and carries 0.05 s over, so playback keeps its average rate.
    while (clock_ >= step) {
        if (frame_ < last) {
            ++frame_;
            clock_ -= step;
        } else if (s->loop) {
            frame_ = 0;
            clock_ -= step;
        } else {
            clock_ = step;  // holds on the last frame; finished() from now on
            break;
        }
    }
    Show();
}

void Animator::Fields(FieldTable& f) {
    f.Add("parameters", &Animator::parameters);
    f.Add("states", &Animator::states);
    f.Add("transitions", &Animator::transitions);
    f.Add("defaultState", &Animator::defaultState);
    f.Add("image", &Animator::image);
    f.Add("unscaledTime", &Animator::unscaledTime);
    f.Add("speed", &Animator::speed);
}

P38_REGISTER_COMPONENT(Animator);

}  // namespace engine
