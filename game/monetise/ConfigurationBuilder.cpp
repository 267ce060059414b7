#include "game/monetise/ConfigurationBuilder.h"

#include <nlohmann/json.hpp>

namespace game {

void ConfigurationBuilder::WriteAmazonSandboxDescription() {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const ProductDefinition& p : products) {
        auto it = p.storeIds.find(StoreNames::AmazonApps);
        if (it == p.storeIds.end()) continue;
        doc[it->second] = {
            {"itemType", p.type == ProductType::Consumable ? "CONSUMABLE" : "ENTITLED"},
            {"title", p.id}};
    }
    amazonSandboxDescription = doc.dump();
}

}  // namespace game
