#pragma once
// The screens scene as the game builds it, beside the level's services and the game's catalogue, with a
// stand-in ads facade that waits for the test to watch or skip each video.
#include <string>

#include "engine/storage/Preferences.h"
#include "game/content/SandboxScene.h"
#include "game/content/ShopCatalogue.h"
#include "game/shop/NativeShopReceiver.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/shop/Product.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace tests {

struct NativeShopScene {
    game::testing::Game game;
    packages::screens::nativeshop::NativeShopComponent* shop = nullptr;

    // `before` runs once the scene stands, before anything starts: saved state a visit begins with.
    template <typename Before>
    NativeShopScene(int segment, int currency, Before before)
        : game(LevelScreensGame([] {
              game::content::LevelServices();
              game::shop::RegisterShopReceivers();
              game::content::ShopCatalogue();
          })) {
        engine::Preferences::SetInt("Currency", currency);
        before();
        game.Step(2);
        engine::SceneObject* root = ScreensOf(game).Root(packages::screens::nativeshop::NativeShopComponent::ObjectName);
        ScreensOf(game).ShowNativeShopScreen();
        shop = root->GetComponent<packages::screens::nativeshop::NativeShopComponent>();
        shop->OpenNativeShop(segment);
        game.Step(3);
    }
    NativeShopScene(int segment, int currency) : NativeShopScene(segment, currency, [] {}) {}

    packages::screens::ProductsContainer& Catalogue() const { return *packages::screens::ProductsContainer::Find(); }
    engine::SceneObject* Element(const std::string& path) const {
        return ScreensOf(const_cast<game::testing::Game&>(game)).Root(packages::screens::nativeshop::NativeShopComponent::ObjectName)->FindChild(path);
    }
    int Currency() const { return engine::Preferences::GetInt("Currency", 0); }
    StandInAds& Ads() { return AdsOf(game); }
    // Presses a button as a player does, on its screen rectangle.
    void Press(const std::string& path) {
        engine::SceneObject* button = Element(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<engine::ui::Button>()->Press();
        game.Step(1);
    }
    bool Owned(int id) const {
        const auto product = Catalogue().ProductById(id);
        return product && Catalogue().IsProductAvailable(product->GroupId(), id);
    }
    bool Equipped(int id) const {
        const auto product = Catalogue().ProductById(id);
        return product && Catalogue().IsProductActive(product->TypeId(), id);
    }
};

// Every blade bought, as a player who has them all.
inline void OwnEveryBlade() {
    packages::screens::ProductsContainer& catalogue = *packages::screens::ProductsContainer::Find();
    for (const auto& product : catalogue.Products()) {
        if (product->TypeId() == "blade-default") catalogue.SetBoughtProduct(product->GroupId(), product->Id(), true);
    }
}

}  // namespace tests
