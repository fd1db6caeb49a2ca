/*
 * Leads the player to a place to rate the application. AndroidStore picks its route once, in the
 * constructor: a distribution build uses the review service in two awaited steps, request and
 * launch, and other builds open the store page. AppStore opens its page directly.
 */
#include "packages/screens/settings/Store.h"

#include <memory>

#include "engine/core/Log.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "platform/settings/Settings.h"
#include "platform/store-review/StoreReview.h"

namespace packages::screens {
namespace {
constexpr platform::Setting kApplicationId{"applicationId", "ZARVO_APPLICATION_ID", "com.lunavex.zarvo"};
}

std::string ApplicationIdentifier() { return platform::Settings::Get(kApplicationId); }

AndroidStore::AndroidStore() {
    buildinfo::BuildManifest manifest;
    // TryGetManifest has to run first, as it fills the manifest; if it fails, the build counts as
    // not for distribution.
    _production = buildinfo::BuildManifestProvider::TryGetManifest(manifest) &&
                  buildinfo::BuildManifestExtensions::IsDistributionBuild(manifest);
}

engine::Routine AndroidStore::OpenAppPage(std::function<void()> launched) {
    if (!_production) {
        platform::Browser::Get().OpenURL(StorePageAddress + ApplicationIdentifier());
        if (launched) launched();
        co_return;
    }
    platform::StoreReview& review = platform::StoreReview::Get();
    // Shared with the service's answers, which may come after this routine was stopped.
    struct Progress {
        bool answered = false;
        bool ok = false;
        bool finished = false;
        platform::ReviewTicket ticket;
    };
    auto progress = std::make_shared<Progress>();
    review.RequestReviewFlow([progress](bool success, platform::ReviewTicket ticket) {
        progress->answered = true;
        progress->ok = success;
        progress->ticket = ticket;
    });
    // The wait's condition holds a plain pointer: a co_await's temporaries must be trivially destructible,
    // as the compiler may destroy them twice; the frame keeps `progress` alive.
    const Progress* state = progress.get();
    // Ends on failure too, as the answer sets the flag for either result.
    co_await engine::Until([state] { return state->answered; });
    if (!progress->ok) {
        engine::Log::Warning("Store: the review could not be requested");
        // `launched` is not called here, so StoreRequestRunner does not mark the rating as
        // clicked.
        co_return;
    }
    review.LaunchReviewFlow(progress->ticket, [progress] { progress->finished = true; });
    // Called before the wait, so the request is recorded even if this routine is stopped while the
    // review flow is open.
    if (launched) launched();
    co_await engine::Until([state] { return state->finished; });
    progress->ticket = {};
}

engine::Routine AppStore::OpenAppPage(std::function<void()> launched) {
    platform::Browser::Get().OpenURL(StorePageAddress + ApplicationIdentifier());
    if (launched) launched();
    // This co_await is what makes the function a coroutine; without it no Routine would be
    // returned.
    co_await engine::NextFrame();
}

std::unique_ptr<Store> StoreFactory::CreateStore(const std::string&) { return std::make_unique<AndroidStore>(); }

}  // namespace packages::screens
