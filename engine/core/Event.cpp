/*
 * Runs the calls that layouts attach to events, and loads and copies them. LoadPersistentCalls
 * checks the JSON at once but defers finding the targets, so each slot is filled later, when a
 * resolver is available. The InvokePersistentCalls overloads wrap the event's value as JSON and
 * pass it to InvokeWith, which runs each live call through the event's guard. CopyPersistentCalls
 * points copied calls at the cloned components.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace engine {

void EventBase::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

void EventBase::Guarded(const std::function<void()>& f) const {
    // The guard is given the event's owner, so a failure is reported against that component rather
    // than the call's target.
    World::Guard(owner, "a callback", f);
}

namespace {

void InvokeWith(EventBase& e, const std::vector<PersistentCall>& calls,
                const nlohmann::json& dynamicArg) {
    for (const PersistentCall& call : calls) {
        // alive follows the target's life token and is tested first, because target must not be
        // dereferenced once the component is gone. Slots that have not been resolved yet are
        // skipped here too.
        if (call.alive.expired() || !call.target || call.target->destroyed() || !call.method)
            continue;
        Component* target = call.target;
        const MethodBinding* method = call.method;
        // An argument written in the layout wins over the event's value: a call with "arg": 5
        // receives 5 even when the event fires with true.
        const nlohmann::json& arg = call.arg ? *call.arg : dynamicArg;
        e.Guarded([&] { method->invoke(*target, arg); });
    }
}

}  // namespace

void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls) {
    InvokeWith(e, calls, nlohmann::json());
}
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls, bool value) {
    InvokeWith(e, calls, nlohmann::json(value));
}
// Signed, unsigned and floating values have separate overloads so that the JSON keeps each
// number's kind; passing integers through double would round some beyond 2^53.
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           std::int64_t value) {
    InvokeWith(e, calls, nlohmann::json(value));
}
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           std::uint64_t value) {
    InvokeWith(e, calls, nlohmann::json(value));
}
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls, double value) {
    InvokeWith(e, calls, nlohmann::json(value));
}
void InvokePersistentCalls(EventBase& e, const std::vector<PersistentCall>& calls,
                           const std::string& value) {
    InvokeWith(e, calls, nlohmann::json(value));
}

namespace {

void LoadOne(std::vector<PersistentCall>& out, size_t index, std::string target, std::string method,
             std::string component, nlohmann::json arg, LoadContext& ctx) {
    // The location is taken now, since the deferred code runs after loading has moved on and still
    // needs it for its error message.
    const std::string where = ctx.Where();
    // out is captured by reference and written by index, so the vector must stay in place and keep
    // its size until the deferred work has run. The strings and arg are captured by value.
    ctx.Defer([&out, index, target, method, component, arg,
               where](const LoadContext::Resolver& resolve) {
        Node* n = resolve(target);
        for (const auto& c : n->components()) {
            // Without a component name, the first component on the node that has the method is
            // taken; with one, components of other types are passed over.
            if (!component.empty() && c->typeName() != component) continue;
            if (const MethodBinding* m = c->type().fields().FindMethod(method)) {
                // A null "arg" means the event's own value, as if none were written.
                out[index] = PersistentCall{
                    c.get(), c->lifeToken(), m,
                    arg.is_null() ? nullptr : std::make_shared<const nlohmann::json>(arg)};
                return;
            }
        }
        throw LayoutError(where + ": no component" + (component.empty() ? "" : " " + component) +
                          " on '" + target + "' has a method \"" + method + "\"");
    });
}

}  // namespace

void LoadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j,
                         LoadContext& ctx) {
    out.clear();
    // A single call may be written without an array and is wrapped as a list of one. An empty
    // array leaves the event with no calls.
    const nlohmann::json list = j.is_array() ? j : nlohmann::json::array({j});
    // Sized before any LoadOne, so each deferred write has its slot and calls keep the order of
    // the layout.
    out.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        if (item.is_string()) {
            const std::string s = item.get<std::string>();
            // Splits at the last colon, so a path may contain colons itself: "Panel/a:b:Show"
            // gives target "Panel/a:b" and method "Show".
            const auto colon = s.rfind(':');
            if (colon == std::string::npos)
                ThrowFieldError(ctx,
                                "a call is \"path:Method\" or {\"target\", \"method\", \"arg\"}");
            LoadOne(out, i, s.substr(0, colon), s.substr(colon + 1), "", nullptr, ctx);
        } else if (item.is_object()) {
            for (const auto& [k, v] : item.items()) {
                // Unknown keys are reported, so a misspelt "arg" does not silently turn into the
                // event's own value.
                if (k != "target" && k != "method" && k != "arg" && k != "component")
                    ThrowFieldError(ctx, "unknown key \"" + k + "\" in a call");
            }
            if (!item.contains("method") || !item["method"].is_string())
                ThrowFieldError(ctx, "a call needs a \"method\"");
            const std::string target = item.value("target", std::string());
            LoadOne(out, i, target, item["method"].get<std::string>(),
                    item.value("component", std::string()), item.value("arg", nlohmann::json()),
                    ctx);
        } else {
            ThrowFieldError(ctx, "a call is \"path:Method\" or {\"target\", \"method\", \"arg\"}");
        }
    }
}

void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                         const CloneMap& map) {
    dst = src;
    for (auto& call : dst) {
        // A target that the map leaves unchanged keeps its token. A remapped one needs the clone's
        // token as well; with the old one, the call would stop working when the original component
        // is destroyed. The method binding and the argument are shared with the source.
        Component* mapped = map.Map(call.target);
        if (mapped != call.target) {
            call.target = mapped;
            call.alive = mapped->lifeToken();
        }
    }
}

}  // namespace engine
