#pragma once
// The purchase and video services as the game runs them, over a dialog-ready scene: the shipped
// configuration, a player record kept in a real (temporary) key/value store, the simulated store
// signing with the development store key (whose public half is the dev setting GooglePublicKey),
// the simulated video network and the simulated attribution log. The purchase service is made
// as the first scene makes it: a kept root with its own canvas and "IAPCanvas" for notices.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/codec/Uuid.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/monetise/DevelopmentStoreKey.h"
#include "game/monetise/IAPHelper.h"
#include "game/monetise/IAPManager.h"
#include "game/monetise/SimulatedStore.h"
#include "game/monetise/SimulatedVideoNetwork.h"
#include "game/monetise/VungleHelper.h"
#include "game/report/AppFlyerHelper.h"
#include "game/report/SimulatedAttribution.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "tests/presentation/PresentationFixture.h"

class MonetiseTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        store_dir_ = std::filesystem::temp_directory_path() / ("p38-shop-" + engine::NewUuidV4());
        std::filesystem::create_directories(store_dir_);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(store_dir_));
        attribution_ = std::make_shared<game::SimulatedAttribution>();
        game::SetAttribution(attribution_);
        network_ = std::make_shared<game::SimulatedVideoNetwork>();
        game::SetVideoNetwork(network_);
    }
    void TearDown() override {
        engine::World::Clear();  // the services go: the store stops delivering
        game::IAPManager::Shutdown();
        game::SetPurchasingStore(nullptr);
        game::SetVideoNetwork(nullptr);
        game::SetAttribution(nullptr);
        ::unsetenv("P38_GooglePublicKey");
        PresentationTest::TearDown();
        engine::SetKeyValueStore(nullptr);
        std::filesystem::remove_all(store_dir_);
    }

    static std::string ReadData(const std::string& name) {
        std::ifstream in(std::string(std::getenv("P38_TEST_DATA")) + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A started purchase service over a fresh simulated store of `storeName`.
    game::SimulatedStore& StartShop(const std::string& storeName = game::StoreNames::GooglePlay) {
        store_ = std::make_shared<game::SimulatedStore>(storeName, game::kDevelopmentStoreKeyPem);
        StartService(store_);
        EXPECT_TRUE(store_->initialized());
        return *store_;
    }
    // The purchase service started over `store`, a frame on.
    void StartService(std::shared_ptr<game::PurchasingStore> store) {
        game::SetPurchasingStore(std::move(store));
        iap_ = MakeService();
        iap_->node()->AddComponent<game::AppFlyerHelper>();
        iap_->InitStart();
        Frame();
    }
    // The purchase service's node as the first scene has it.
    static game::IAPHelper* MakeService() {
        engine::Node* n = engine::Node::Create("IAPHelper");
        n->AddComponent<engine::Canvas>()->sortingOrder = 100;
        engine::Node* notices = engine::Node::Create("IAPCanvas", n);
        notices->rect().Stretch();
        notices->SetActive(false);
        return n->AddComponent<game::IAPHelper>();
    }
    // Ends the run of the purchase service (as quitting the app does).
    void StopShop() {
        if (iap_) engine::Destroy(iap_->node());
        Frame();
        iap_ = nullptr;
    }

    const game::StoreProduct& Product(int index) {
        return *store_->WithID(game::IAPHelper::GoodsIds[static_cast<size_t>(index)]);
    }
    std::optional<game::GameData> Stored() {
        return game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    }
    int32_t PackChips(int index) const {
        return config_->StoreItemList[static_cast<size_t>(index)].TotalCoin;
    }
    // The notice on screen, or "" when there is none.
    std::string Notice() {
        engine::Node* n = engine::World::Find("IAPHelper/IAPCanvas/MessagePanel/panel/desc");
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "";
    }

    std::filesystem::path store_dir_;
    std::shared_ptr<game::SimulatedStore> store_;
    std::shared_ptr<game::SimulatedAttribution> attribution_;
    std::shared_ptr<game::SimulatedVideoNetwork> network_;
    game::IAPHelper* iap_ = nullptr;
};
