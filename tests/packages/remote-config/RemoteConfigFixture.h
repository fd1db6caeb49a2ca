#pragma once
// A scene with the platform services' readiness and the remote configuration, and a local file of
// remote values the service fetches from.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/storage/Json.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "platform/clock/ServiceClock.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/RemoteConfig.h"

namespace tests {

class RemoteConfigScene {
public:
    explicit RemoteConfigScene(bool holdReadiness = false) {
        unsetenv("FASTLANE_DISTRIBUTION");
        unsetenv("ZARVO_REMOTE_VALUES_FILE");
        if (holdReadiness) platform::DependencyCheck::Get().Hold();
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        auto& object = engine::CreateObject("RemoteConfig");
        object.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        component = &object.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"remoteValuesFile", RemoteFile().string()}});
    }
    ~RemoteConfigScene() { unsetenv("FASTLANE_DISTRIBUTION"); }

    std::filesystem::path RemoteFile() const { return harness.DataFolder() / "remote_values.json"; }
    void WriteRemote(const engine::Json& values) const { engine::WriteJsonFile(RemoteFile(), values); }

    platform::RemoteConfig& Service() const { return platform::RemoteConfig::DefaultInstance(); }

    // Lets the readiness through and runs until every fetch asked for so far has completed.
    void BecomeReadyAndSettle() {
        platform::DependencyCheck::Get().Release();
        // The check starts with the first frame and completes on a worker; on a loaded machine
        // frames alone could outrun it.
        harness.Step(1);
        platform::DependencyCheck::Get().WaitForChecks();
        harness.RunUntil([&] { return component->Initialized(); }, 100000);
        Settle();
    }
    void Settle() {
        harness.Step(2);  // a waiting routine reacts on the next physics step
        harness.RunUntil([] { return platform::ServiceClock::Get().PendingCount() == 0; }, 600);
    }

    engine::testkit::Harness harness;
    packages::remoteconfig::RemoteConfigComponent* component = nullptr;
};

}  // namespace tests
