#pragma once
// A callback list, as buttons and toggles offer (onClick, onValueChanged): listeners added in
// code, plus calls written in the layout file ("persistent" calls of a named method on a
// component). An exception from one listener is logged with the owner's type and node path
// and the others still run.
//
// In a layout:  "onClick": [{"target": "Canvas", "method": "OnBaseClick", "arg": 7}]
//               "onClick": "Canvas:OnBetClick"          (shorthand, no argument)
// "target" is a node path from the top of the file; "component" may name the type when
// several components on the node have the method.
#include "engine/core/FieldTable.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PersistentCall {
    Component* target = nullptr;
    std::weak_ptr<char> alive;  // the target's life token
    const MethodBinding* method = nullptr;
    nlohmann::json arg;  // null: the event's own value (if any)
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
        nlohmann::json dynamicArg;
        if constexpr (sizeof...(Args) == 1) dynamicArg = nlohmann::json(args...);
        const auto snapshot = listeners_;  // listeners may change the list while they run
        for (const auto& l : snapshot) {
            auto fn = std::static_pointer_cast<Fn>(l.fn);
            Guarded([&] { (*fn)(args...); });
        }
        InvokePersistent(dynamicArg);
    }

  private:
    void InvokePersistent(const nlohmann::json& dynamicArg);
};

void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           const nlohmann::json& dynamicArg);
void LoadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j,
                         LoadContext& ctx);
void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                         const CloneMap& map);

template <class... Args>
void Event<Args...>::InvokePersistent(const nlohmann::json& dynamicArg) {
    const auto calls = persistent;
    InvokePersistentCalls(*this, calls, dynamicArg);
}

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Load(Event<Args...>& m, const nlohmann::json& j, LoadContext& ctx) {
        LoadPersistentCalls(m.persistent, j, ctx);
    }
    static void Copy(const Event<Args...>& src, Event<Args...>& dst, const CloneMap& map) {
        CopyPersistentCalls(src.persistent, dst.persistent, map);
    }
};

}  // namespace engine
