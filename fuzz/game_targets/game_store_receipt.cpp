// A delivered purchase through the whole receipt rule, as the store hands it to the purchase
// manager: no receipt, a receipt that is not JSON or lacks a field, a Google Play payload whose
// order must carry a signature under GooglePublicKey and name this product and transaction,
// or another store's payload that only that store can vouch for. Each delivery is either
// passed on or refused (one event, never both), never a crash; and another store's receipt is
// passed on only when it is the one that store issued for this product.
//
// The input: its first byte picks one of the six packs; up to the first newline follows the
// transaction id, then the receipt. "{amzn}" anywhere stands for the transaction id that the
// (Amazon flavoured) simulated store issued for that pack in this run, so seeds of genuine
// receipts stay genuine. Which check runs is the receipt's own "Store": a Google Play receipt
// is checked by its signature whatever store the build sells through.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debugger.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/monetise/IAPHelper.h"
#include "game/monetise/IAPManager.h"
#include "game/monetise/SimulatedStore.h"
#include "game/shell/BuildSettings.h"

namespace {

struct Shop {
    std::shared_ptr<game::SimulatedStore> store =
        std::make_shared<game::SimulatedStore>(game::StoreNames::AmazonApps, "");
    std::array<std::string, 6> issued;  // the store's own transaction id for each pack
    int passed = 0;
    int refused = 0;

    Shop() {
        engine::Debugger::SetStderr(false);
        game::SetPurchasingStore(store);
        game::IAPSettings settings;
        settings.GooglePublicKey = game::BuildSettings::Get("GooglePublicKey");
        settings.Products.emplace();
        for (size_t i = 0; i < game::IAPHelper::GoodsIds.size(); ++i) {
            game::MarketProduct p;
            p.Id = game::IAPHelper::GoodsIds[i];
            p.GooglePlayProductId = game::IAPHelper::ANDROIDIDs[i];
            p.AmazonStoreProductId = game::IAPHelper::AmazonIDs[i];
            settings.Products->push_back(std::move(p));
        }
        game::IAPManager::Initialize(settings);
        ++engine::Time::frameCount;  // the store starts a frame after Initialize
        engine::Routines::Step();
        if (!store->initialized()) __builtin_trap();
        for (size_t i = 0; i < issued.size(); ++i)
            issued[i] = store->MakePurchase(Pack(i)).transactionID;
        game::IAPManager* m = game::IAPManager::Instance();
        m->OnProcessPurchase.Add([this](game::PurchaseEventArgs&) { ++passed; });
        m->OnPurchaseFailed.Add([this](const game::StoreProduct*, game::PurchaseFailureReason r) {
            if (r != game::PurchaseFailureReason::SignatureInvalid) __builtin_trap();
            ++refused;
        });
    }

    const game::StoreProduct& Pack(size_t i) const {
        return *store->WithID(game::IAPHelper::GoodsIds[i]);
    }
};

std::string Fill(std::string_view text, const std::string& tx) {
    static constexpr std::string_view kMark = "{amzn}";
    std::string out;
    for (size_t at = 0;;) {
        const size_t hit = text.find(kMark, at);
        out.append(text.substr(at, hit - at));
        if (hit == text.npos) return out;
        out.append(tx);
        at = hit + kMark.size();
    }
}

// The receipt's "Store", "" when there is none to read.
std::string StoreOf(const std::string& receipt) {
    const auto doc = nlohmann::json::parse(receipt, nullptr, false);
    if (!doc.is_object()) return "";
    const auto it = doc.find("Store");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Shop& shop = *new Shop;
    if (size == 0) return 0;
    const size_t pack = data[0] % shop.issued.size();
    const std::string& tx = shop.issued[pack];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = text.find('\n');
    game::StoreProduct delivered = shop.Pack(pack);
    delivered.transactionID = Fill(text.substr(0, cut), tx);
    delivered.receipt = cut == text.npos ? "" : Fill(text.substr(cut + 1), tx);

    shop.passed = shop.refused = 0;
    (void)shop.store->Deliver(delivered);
    if (shop.passed + shop.refused != 1) __builtin_trap();
    if (shop.passed && StoreOf(delivered.receipt) != game::StoreNames::GooglePlay &&
        delivered.transactionID != tx)
        __builtin_trap();
    return 0;
}
