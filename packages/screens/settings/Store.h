#pragma once
// Asks the player for a rating: the store's review flow, or the store's page of the application.
// `launched` runs once the request actually reached the store (the review flow or the page opened).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace packages::screens {

class Store {
public:
    virtual ~Store() = default;
    virtual engine::Routine OpenAppPage(std::function<void()> launched) = 0;
};

// The identifier of the running application in the stores.
std::string ApplicationIdentifier();

class AndroidStore final : public Store {
public:
    static constexpr const char* StorePageAddress = "https://store.example/apps/details?id=";
    AndroidStore();
    engine::Routine OpenAppPage(std::function<void()> launched) override;
    bool Production() const { return _production; }

private:
    bool _production = false;
};

class AppStore final : public Store {
public:
    static constexpr const char* StorePageAddress = "https://apps.example/app/id";
    explicit AppStore(std::string appId) : _appId(std::move(appId)) {}
    engine::Routine OpenAppPage(std::function<void()> launched) override;

private:
    std::string _appId;
};

class StoreFactory {
public:
    // Every platform gets the review-flow store; the id is not read.
    static std::unique_ptr<Store> CreateStore(const std::string& id);
};

}  // namespace packages::screens
