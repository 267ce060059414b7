#pragma once
// A callback list, as buttons and toggles offer (onClick, onValueChanged): listeners added in
// code, plus calls written in the layout file ("persistent" calls of a named method on a
// component). An exception from one listener is logged with the owner's type and node path
// and the others still run.
//
// In a layout:  "onClick": [{"target": "Canvas", "method": "OnBaseClick", "arg": 7}]
//               "onClick": "Canvas:OnBetClick"          (shorthand, no argument)
// "target" is a node path from the top of the file; "component" may name the type when
// several components on the node have the method. Reading and copying these calls lives with
// the field codecs (FieldTable.h), so this header stays free of JSON parsing.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct MethodBinding;

struct PersistentCall {
    Component* target = nullptr;
    std::weak_ptr<char> alive;  // the target's life token
    const MethodBinding* method = nullptr;
    std::shared_ptr<const nlohmann::json> arg;  // null: the event's own value (if any)
};

class EventBase {
  public:
    // The component that owns this event, named in error logs.
    Component* owner = nullptr;
    std::vector<PersistentCall> persistent;

    // Removes the listeners added in code (the layout's calls stay, as they are data).
    void RemoveAllListeners() { listeners_.clear(); }
    void RemoveListener(int id);
    size_t listenerCount() const { return listeners_.size() + persistent.size(); }

    // Runs f, logging (not passing on) an exception with the owner's type and node.
    void Guarded(const std::function<void()>& f) const;

  protected:
    struct Listener {
        int id;
        std::shared_ptr<void> fn;  // std::function<void(Args...)>
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

// Runs the layout's calls; a call without its own "arg" gets the event's value (none, or the
// one bool, number or string the event carries).
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls);
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls, bool value);
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           std::int64_t value);
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           std::uint64_t value);
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls, double value);
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           const std::string& value);

template <class T>
inline constexpr bool kEventValueUnsupported = false;

// An event's single value as a layout call receives it (JSON's own number kinds).
template <class A>
auto EventValue(const A& a) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>) {
        return a;
    } else if constexpr (std::is_enum_v<T>) {
        return EventValue(static_cast<std::underlying_type_t<T>>(a));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<std::int64_t>(a);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::uint64_t>(a);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(a);
    } else if constexpr (std::is_convertible_v<const A&, std::string>) {
        return std::string(a);
    } else {
        static_assert(
            kEventValueUnsupported<T>,
            "an event with one value passes a bool, a number or a string to layout calls");
    }
}

template <class... Args>
class Event : public EventBase {
  public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        const int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 1) {
            const auto value = EventValue(args...);  // taken before listeners run
            RunListeners(args...);
            const auto calls = persistent;
            InvokePersistentCalls(*this, calls, value);
        } else {
            RunListeners(args...);
            const auto calls = persistent;
            InvokePersistentCalls(*this, calls);
        }
    }

  private:
    void RunListeners(Args&... args) {
        const auto snapshot = listeners_;  // listeners may change the list while they run
        for (const auto& l : snapshot) {
            auto fn = std::static_pointer_cast<Fn>(l.fn);
            Guarded([&] { (*fn)(args...); });
        }
    }
};

}  // namespace engine
