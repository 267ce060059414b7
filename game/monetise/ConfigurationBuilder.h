#pragma once
// What the game hands the store when it starts it: the products with their store-specific ids,
// the Google Play licensing key, and the sandbox switches of the stores that have them.
#include <string>
#include <vector>

#include "game/monetise/StoreTypes.h"

namespace game {

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    StoreIds storeIds;
};

struct ConfigurationBuilder {
    std::string googlePublicKey;
    std::vector<ProductDefinition> products;
    // Written from the products when the sandbox is on: the Amazon test description.
    std::string amazonSandboxDescription;
    bool microsoftMockBilling = false;

    void AddProduct(std::string id, ProductType type, StoreIds ids) {
        products.push_back({std::move(id), type, std::move(ids)});
    }
    // The JSON product description the Amazon sandbox reads, one entry per product sold there.
    void WriteAmazonSandboxDescription();
};

}  // namespace game
