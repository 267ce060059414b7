/*
 * Provides components whose behaviour a test can watch from outside: one logs its lifecycle hooks
 * and counts updates, one throws from Update, and one holds a single shared instance. Their Fields
 * functions list members and methods by name, which lets the engine reach them without knowing the
 * types.
 */
#pragma once
// Small components the engine tests build layouts and scenes from.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace testcomp {

// Records its hooks into a shared journal.
class Probe : public engine::Component {
  public:
    // Shared by all probes, so it shows the order of hooks across components. Entries stay until a
    // test clears them; label tells the probes apart.
    static inline std::vector<std::string> journal;
    std::string label = "probe";
    int count = 0;
    float speed = 1.5f;
    engine::Vector2 offset;
    engine::Color tint;
    std::vector<std::string> tags;
    // Plain pointers to a node and to another component, neither of them owned by the probe.
    engine::Node* other = nullptr;
    Probe* peer = nullptr;
    engine::Event<> onPoke;
    // Update is counted here and leaves no journal entry. Neither this nor poked is listed in
    // Fields.
    int updates = 0;
    int poked = 0;

    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        journal.push_back(label + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationQuit() override { journal.push_back(label + ".Quit"); }
    void Poke(int by) { poked += by; }
    void PokeOnce() { poked += 1; }

    static void Fields(engine::FieldTable& f) {
        f.Add("label", &Probe::label);
        f.Add("count", &Probe::count);
        f.Add("speed", &Probe::speed);
        f.Add("offset", &Probe::offset);
        f.Add("tint", &Probe::tint);
        f.Add("tags", &Probe::tags);
        f.Add("other", &Probe::other);
        f.Add("peer", &Probe::peer);
        f.Add("onPoke", &Probe::onPoke);
        f.Method("Poke", &Probe::Poke);
        f.Method("PokeOnce", &Probe::PokeOnce);
    }
};

// Throws from Update when told to.
class Thrower : public engine::Component {
  public:
    // True from the start, so the first Update throws unless a test clears it before.
    bool armed = true;
    void Update() override {
        if (armed) throw std::runtime_error("boom in update");
    }
    static void Fields(engine::FieldTable& f) { f.Add("armed", &Thrower::armed); }
};

// A long-lived service with the single-instance rule.
class Service : public engine::Component {
  public:
    // Set and cleared through the claim in Awake and the release in OnDestroy.
    static inline Service* Instance = nullptr;
    int value = 0;
    void Awake() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f) { f.Add("value", &Service::value); }
};

}  // namespace testcomp
