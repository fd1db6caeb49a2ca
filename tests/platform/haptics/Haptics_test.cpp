/*
 * Checks that the haptics service records each request with its strengths and duration, separately
 * for each world and without losing any under concurrent calls. Get finds the service through the
 * current world, so a test has to create a World first.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "platform/haptics/Haptics.h"

namespace {
using platform::HapticFeel;
using platform::HapticKind;
using platform::Haptics;

// The inner scope destroys the first world before the second is made, so the empty record at the
// end can only come from a new service.
TEST(Haptics, RecordsWhatWouldBeFeltInOrderAndEachWorldFeelsItsOwn) {
    {
        engine::World world;
        Haptics& haptics = Haptics::Get();
        EXPECT_TRUE(haptics.Felt().empty());
        haptics.Selection();
        haptics.Continuous(0.8f, 0.3f, 0.25f);
        haptics.LightImpact();
        EXPECT_EQ(haptics.Felt(), (std::vector<HapticFeel>{{HapticKind::Selection},
                                                          {HapticKind::Continuous, 0.8f, 0.3f, 0.25f},
                                                          {HapticKind::LightImpact}}));
    }
    engine::World next;
    EXPECT_TRUE(Haptics::Get().Felt().empty()) << "a new world starts with a fresh service";
    EXPECT_EQ(Haptics::Get().ContinuousStops(), 0);
}

// Four workers at 500 calls plus 500 from the main thread must leave 2500 records, 2000 of them
// continuous. A lost append would show in the totals; the order between threads is left unchecked.
TEST(Haptics, ContinuousHapticsFromWorkerThreadsAreAllRecorded) {
    engine::World world;
    Haptics& haptics = Haptics::Get();
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&haptics] {
            for (int i = 0; i < kEach; ++i) haptics.Continuous(0.5f, 0.5f, 0.01f);
        });
    }
    for (int i = 0; i < kEach; ++i) haptics.Selection();  // the main thread plays taps meanwhile
    // Joining comes before reading so that the counts are final, and a std::thread destroyed while
    // still joinable would end the program.
    for (auto& w : workers) w.join();
    const auto felt = haptics.Felt();
    ASSERT_EQ(felt.size(), static_cast<std::size_t>((kThreads + 1) * kEach));
    int continuous = 0;
    for (const auto& f : felt) continuous += f.kind == HapticKind::Continuous ? 1 : 0;
    EXPECT_EQ(continuous, kThreads * kEach);
}

}  // namespace
