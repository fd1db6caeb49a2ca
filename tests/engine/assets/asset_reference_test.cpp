// Resource folders and asset references: registration order, replacement, loads on a later frame,
// one asset shared by every request, and a destroyed owner dropping its completion.
#include <gtest/gtest.h>

#include "engine/app/TestHarness.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"

namespace {
// Gives LoadAsync an owner that a test can destroy together with its scene object.
class Owner final : public engine::Behaviour {};
// The builder does nothing but is not empty, so the template tests as true, unlike one made with
// {}.
engine::Template Named(const std::string& name) { return {name, [](engine::SceneObject&) {}}; }
}  // namespace

TEST(Resources, FoldersKeepRegistrationOrderAndReplaceBySameName) {
    // Folders are reached through static calls and belong to no world, so the test clears its
    // folder before and after use.
    engine::Resources::ClearFolder("TestFolder");
    engine::Resources::Register("TestFolder", Named("b"));
    engine::Resources::Register("TestFolder", Named("a"));
    // The empty builder tells this "b" from the first one. It must take over the old position,
    // ahead of "a", rather than be appended.
    engine::Resources::Register("TestFolder", {"b", {}});
    const auto all = engine::Resources::LoadAll("TestFolder");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "b");
    EXPECT_FALSE(static_cast<bool>(all[0])) << "the second registration replaced the first";
    EXPECT_NE(engine::Resources::Load("TestFolder", "a"), nullptr);
    EXPECT_EQ(engine::Resources::Load("TestFolder", "c"), nullptr);
    EXPECT_TRUE(engine::Resources::LoadAll("NoSuchFolder").empty());
    engine::Resources::ClearFolder("TestFolder");
}

TEST(AssetReference, LoadsOnALaterFrameOnceForAllRequests) {
    engine::testkit::Harness harness;
    auto& owner = engine::CreateObject("Owner").AddComponent<Owner>();
    int builds = 0;
    // The 2 is the latency in frames: nothing may arrive after the first step, and both answers
    // arrive after the second.
    auto reference = engine::AssetReference::ForTemplate({"Thing", [&](engine::SceneObject&) { ++builds; }}, 2);
    std::vector<engine::AssetPtr> results;
    reference->LoadAsync(owner, [&](const engine::AssetPtr& a) { results.push_back(a); });
    reference->LoadAsync(owner, [&](const engine::AssetPtr& a) { results.push_back(a); });
    EXPECT_TRUE(results.empty());
    harness.Step(1);
    EXPECT_TRUE(results.empty()) << "two frames of latency";
    harness.Step(1);
    ASSERT_EQ(results.size(), 2u);
    // Both requests receive the same asset, and the builder has run once, not once per request.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(reference->IsDone());
    const auto* object = dynamic_cast<const engine::ObjectAsset*>(results[0].get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Object().Name(), "Thing");
}

TEST(AssetReference, ADestroyedOwnerDropsTheCompletionAndAnEmptyLoaderGivesNull) {
    engine::testkit::Harness harness;
    engine::SceneObject& holder = engine::CreateObject("Owner");
    auto& owner = holder.AddComponent<Owner>();
    bool called = false;
    engine::AssetReference::ForTemplate(Named("Thing"))->LoadAsync(owner, [&](const engine::AssetPtr&) { called = true; });
    // The owner goes while the load is pending; the steps that follow give the completion time to
    // arrive if it were still attached.
    engine::DestroyImmediate(holder);
    harness.Step(3);
    EXPECT_FALSE(called);

    auto& other = engine::CreateObject("Other").AddComponent<Owner>();
    auto empty = engine::AssetReference::Make("Empty", {});
    bool answered = false;
    // Becomes true only if the callback runs and its asset is null, so a completion that never
    // comes fails the test as well.
    empty->LoadAsync(other, [&](const engine::AssetPtr& a) { answered = a == nullptr; });
    harness.Step(2);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(empty->IsDone());
}
