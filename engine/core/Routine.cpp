#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Debugger.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// One started routine: the stack of coroutines it is running (the started one at the
// bottom, the one currently awaited on top).
struct RoutineEntry {
    RoutineId id = 0;
    const Component* owner = nullptr;
    std::weak_ptr<char> ownerAlive;
    bool hasOwner = false;
    std::vector<Routine::Handle> stack;
    bool stopped = false;
    bool running = false;
};

namespace {

struct SchedulerState {
    std::map<RoutineId, std::unique_ptr<RoutineEntry>> entries;
    RoutineId nextId = 1;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

bool WaitOver(const RoutineWait& w) {
    if (Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameTime:
            return Time::time + 1e-9 >= w.until;
        case RoutineWait::Kind::RealTime:
            return Time::realtimeSinceStartup + 1e-9 >= w.until;
        case RoutineWait::Kind::Predicate:
            return w.ready ? w.ready() : true;
    }
    return true;
}

std::string OwnerText(const RoutineEntry& e) {
    if (!e.hasOwner) return "a routine";
    if (e.ownerAlive.expired()) return "a routine of a deleted component";
    return "a routine of " + e.owner->Describe();
}

void LogException(const RoutineEntry& e, const std::exception_ptr& ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& err) {
        Debugger::LogError("Exception in " + OwnerText(e) + ": " + err.what());
    } catch (...) {
        Debugger::LogError("Exception in " + OwnerText(e) + ": unknown exception");
    }
}

void DestroyEntryFrames(RoutineEntry& e) {
    // The bottom frame owns the awaited ones (through the Routine objects it holds).
    if (!e.stack.empty()) e.stack.front().destroy();
    e.stack.clear();
}

// Resumes the top of the stack and keeps going while coroutines finish (a finished child
// hands back to its parent in the same frame). Returns false when the entry is over.
bool Run(RoutineEntry& e) {
    e.running = true;
    e.stack.back().resume();
    while (!e.stack.empty() && !e.stopped) {
        Routine::Handle top = e.stack.back();
        if (!top.done()) break;
        if (e.stack.size() == 1) {
            if (top.promise().exception) LogException(e, top.promise().exception);
            break;
        }
        e.stack.pop_back();  // the parent's awaiter picks up its result or exception
        e.stack.back().resume();
    }
    e.running = false;
    return !(e.stopped || e.stack.empty() || e.stack.back().done());
}

void Finish(RoutineId id) {
    auto& s = S();
    auto it = s.entries.find(id);
    if (it == s.entries.end()) return;
    DestroyEntryFrames(*it->second);
    s.entries.erase(it);
}

}  // namespace

// Runs the child now, up to its first wait, and leaves the parent suspended under it: the
// scheduler hands back to the parent when the child ends (in this frame if it ended at once).
// Resuming the child here rather than returning its handle keeps clang from making a tail
// call that browsers without Wasm tail calls cannot run.
bool Routine::Awaiter::await_suspend(Handle parent) {
    RoutineEntry* e = parent.promise().entry;
    child.promise().entry = e;
    if (e) e->stack.push_back(child);
    child.resume();
    return true;
}

void Routine::Awaiter::await_resume() {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.frame = Time::frameCount;
    h.promise().wait = std::move(wait);
}

WaitAwaiter WaitSeconds(double seconds) {
    return WaitAwaiter{{RoutineWait::Kind::GameTime, Time::time + seconds, 0, {}}};
}

WaitAwaiter WaitRealSeconds(double seconds) {
    return WaitAwaiter{{RoutineWait::Kind::RealTime, Time::realtimeSinceStartup + seconds, 0, {}}};
}

WaitAwaiter NextFrame() {
    return WaitAwaiter{{RoutineWait::Kind::Frame, 0, 0, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> ready) {
    return WaitAwaiter{{RoutineWait::Kind::Predicate, 0, 0, std::move(ready)}};
}

RoutineId Routines::Start(Routine routine, Component* owner) {
    if (!routine.valid()) return 0;
    auto& s = S();
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = s.nextId++;
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    if (owner) entry->ownerAlive = owner->lifeToken();
    Routine::Handle h = routine.release();
    h.promise().entry = entry.get();
    entry->stack.push_back(h);
    RoutineEntry* raw = entry.get();
    const RoutineId id = raw->id;
    s.entries[id] = std::move(entry);
    if (!Run(*raw)) {
        Finish(id);
        return 0;
    }
    return id;
}

void Routines::Stop(RoutineId id) {
    auto& s = S();
    auto it = s.entries.find(id);
    if (it == s.entries.end()) return;
    if (it->second->running) {
        it->second->stopped = true;  // ended when it next suspends
        return;
    }
    Finish(id);
}

void Routines::StopAll(const Component* owner) {
    auto& s = S();
    std::vector<RoutineId> ids;
    for (const auto& [id, e] : s.entries) {
        if (e->hasOwner && e->owner == owner) ids.push_back(id);
    }
    for (RoutineId id : ids)
        Stop(id);
}

void Routines::Step() {
    auto& s = S();
    std::vector<RoutineId> ids;
    ids.reserve(s.entries.size());
    for (const auto& [id, e] : s.entries)
        ids.push_back(id);
    for (RoutineId id : ids) {
        auto it = s.entries.find(id);
        if (it == s.entries.end()) continue;
        RoutineEntry& e = *it->second;
        if (e.stopped || (e.hasOwner && e.ownerAlive.expired())) {
            Finish(id);
            continue;
        }
        bool over = false;
        try {
            over = WaitOver(e.stack.back().promise().wait);
        } catch (...) {
            LogException(e, std::current_exception());
            Finish(id);
            continue;
        }
        if (!over) continue;
        if (!Run(e)) Finish(id);
    }
}

size_t Routines::Count() {
    return S().entries.size();
}

void Routines::Clear() {
    auto& s = S();
    while (!s.entries.empty())
        Finish(s.entries.begin()->first);
}

}  // namespace engine
