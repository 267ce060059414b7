#include "game/ui/NeighbourCalls.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"

namespace game {
namespace {

class PlainContext : public engine::LoadContext {
  public:
    explicit PlainContext(std::string where) : where_(std::move(where)) {}
    std::string Where() const override { return where_; }
    void Defer(std::function<void(const Resolver&)>) override {}

  private:
    std::string where_;
};

}  // namespace

bool CallNodeMethod(engine::Node* node, std::string_view method, const nlohmann::json& arg) {
    if (node == nullptr) return false;
    for (const auto& c : node->components()) {
        if (c->destroyed()) continue;
        if (const auto* m = c->type().fields().FindMethod(method)) {
            m->invoke(*c, arg);
            return true;
        }
    }
    return false;
}

bool SetNodeBoolField(engine::Node* node, std::string_view field, bool value) {
    if (node == nullptr) return false;
    for (const auto& c : node->components()) {
        if (c->destroyed()) continue;
        if (const auto* f = c->type().fields().FindField(field)) {
            PlainContext ctx(c->Describe() + "." + std::string(field));
            f->load(*c, nlohmann::json(value), ctx);
            return true;
        }
    }
    return false;
}

bool SetNodeClickable(engine::Node* node, bool enable) {
    return CallNodeMethod(node, "SetButtonEnable", enable) ||
           SetNodeBoolField(node, "canClick", enable);
}

}  // namespace game
