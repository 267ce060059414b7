/*
 * Keeps a process-wide map from component names to their type records, and builds each record's
 * field table on demand. Registration stores the record's address, so later lookups hand back that
 * same record. The map does not own the records.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace engine {
namespace {

// Built on first call, so static initialisers in other files can register types in whatever order
// they run.
std::map<std::string, ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, ComponentType*, std::less<>> r;
    return r;
}

}  // namespace

ComponentType::ComponentType() = default;

// Defined here because the unique_ptr needs FieldTable complete to delete it.
ComponentType::~ComponentType() = default;

FieldTable& ComponentType::Made() const {
    if (!fields_) {
        fields_ = std::make_unique<FieldTable>();
        if (fill_) fill_(*fields_);
    }
    return *fields_;
}

// "N6engine5ImageE" demangles to "engine::Image"; the last "::" is at 6, so the text from 8,
// "Image", is returned. If demangling fails, the mangled name is used.
std::string ComponentType::DemangledName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && out) ? out.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool ComponentRegistry::Add(ComponentType& type) {
    auto [it, fresh] = Registry().emplace(type.name, &type);
    if (!fresh && it->second != &type) {
        // Two types under one name: layouts would get whichever registered last.
        Debugger::LogError("ComponentRegistry: two component types are named \"" + type.name +
                           "\"");
        it->second = &type;
    }
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Registry())
        out.push_back(k);
    return out;
}

}  // namespace engine
