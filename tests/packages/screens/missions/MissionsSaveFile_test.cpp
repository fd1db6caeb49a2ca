/*
 * Checks that the daily missions survive being saved, down to the exact bytes, and that the
 * component recovers when they do not. A small stream builder writes a save by hand, so reader and
 * writer are measured against something neither of them made. The first tests pass those bytes
 * through the graph reader and the conversion into the container, then back again. The later ones
 * run the component over a real file in the harness's data folder, ending one instance and
 * starting another to act as two runs of the game.
 */
#include "packages/screens/missions/DailyMissionsParser.h"
#include "packages/screens/missions/DateStamp.h"
#include "packages/screens/missions/MissionsContainerMono.h"
#include "packages/screens/missions/MissionsSaveFile.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"

#include "engine/app/TestHarness.h"
#include "engine/core/WallClock.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace packages::screens::missions {
namespace {

// Writes stream records byte by byte, the way the format lays them out, independently of the writer.
class Stream {
public:
    Stream& U8(std::uint8_t v) { bytes.push_back(v); return *this; }
    // Numbers are written lowest byte first. The cast to unsigned comes before the shift, so
    // negative values such as the header's -1 give their plain bit pattern.
    Stream& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& I64(std::int64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(std::string_view text) {  // length-prefixed (7 bits a byte)
        auto length = static_cast<std::uint32_t>(text.size());
        // The length goes out in groups of seven bits, lowest first, with the top bit set while
        // more follow: 200 becomes C8 01. The loop tests at its end, so an empty text still writes
        // its one zero byte.
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            U8(part);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    Stream& Bool(bool v) { return U8(v ? 1 : 0); }
    Stream& String(std::int32_t id, std::string_view text) { return U8(0x06).I32(id).Str(text); }
    Stream& Ref(std::int32_t id) { return U8(0x09).I32(id); }
    Stream& Null() { return U8(0x0A); }

    std::vector<std::uint8_t> bytes;
};

const std::string kList = "System.Collections.Generic.List`1[[" + std::string(kMissionClass) + ", " +
                          std::string(kScreensLibrary) + "]]";
// The top two bits are 10, the local marking, so the number is negative. A reader or writer that
// lost the sign or the marking would fail the comparison.
constexpr std::int64_t kStamp = static_cast<std::int64_t>(0x88DE'7A6B'1C2D'3000ULL);

// The order is fixed: the count, the names, a kind for each member, then the primitive types, and
// last the library's id. Strings have no entry in the second row, so nine members have seven
// there. The values that follow a declaration must come in the order of the names.
void MissionMembers(Stream& s) {
    s.I32(9);
    for (const char* name : {"currentMissionName", "currencyId", "finishValue", "currentValue", "productId",
                             "rewardCount", "isTaken", "isComplete", "groupId"}) {
        s.Str(name);
    }
    s.U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(1);  // string, 7 primitives, string
    s.U8(8).U8(8).U8(8).U8(8).U8(8).U8(1).U8(1);              // Int32 x5, Boolean x2
    s.I32(2);
}

// Three days: the first with two of four list slots used, the others sharing one empty items array.
std::vector<std::uint8_t> Fixture(std::int32_t currentDay = 1, std::int32_t firstListSize = 2) {
    // The two parameters exist so that a test can damage one number and keep the rest of the
    // stream well formed. Object ids are written out by hand and references may point forward, as
    // the container's does to the days array, so a changed id has to be changed wherever it is
    // used.
    Stream s;
    s.U8(0x00).I32(1).I32(-1).I32(1).I32(0);
    s.U8(0x0C).I32(2).Str(kScreensLibrary);
    // The container.
    s.U8(0x05).I32(1).Str(kContainerClass).I32(2).Str("numberMissionsDay").Str("missionsForDay");
    s.U8(0).U8(4).U8(8).Str(std::string(kDayClass) + "[]").I32(2).I32(2);
    s.I32(currentDay).Ref(3);
    // The days array.
    s.U8(0x07).I32(3).U8(0).I32(1).I32(3).U8(4).Str(kDayClass).I32(2);
    s.Ref(4).Ref(5).Ref(6);
    // Day 1, with its members' declarations.
    s.U8(0x05).I32(4).Str(kDayClass).I32(12);
    for (const char* name : {"currentMissionName", "dateStart", "umberAwardsReceived", "firstShow", "firstShowing",
                             "missionsList", "productId", "isTaken", "rewardCount", "currencyId", "groupId",
                             "isComplete"}) {
        s.Str(name);
    }
    s.U8(1).U8(0).U8(0).U8(0).U8(0).U8(3).U8(0).U8(0).U8(0).U8(0).U8(1).U8(0);
    // Extra type information for the members above that need it, in their order: 9 is a 64-bit
    // integer, 8 a 32-bit one, 1 a Boolean, and the list gives its full class name. The two
    // strings have none.
    s.U8(9).U8(8).U8(1).U8(1).Str(kList).U8(8).U8(1).U8(8).U8(8).U8(1);
    s.I32(2);
    s.String(7, "Day 1").I64(kStamp).I32(1).Bool(true).Bool(true).Ref(8).I32(5).Bool(false).I32(200).I32(0);
    s.String(9, "blade-rare").Bool(false);
    // Days 2 and 3 reuse day 1's declarations.
    s.U8(0x01).I32(5).I32(4);
    s.String(10, "Day 2").I64(0).I32(0).Bool(false).Bool(false).Ref(11).I32(6).Bool(false).I32(150).I32(0).Null();
    s.Bool(false);
    s.U8(0x01).I32(6).I32(4);
    s.String(12, "Day 3").I64(0).I32(0).Bool(false).Bool(true).Ref(13).I32(7).Bool(true).I32(250).I32(0).Null();
    s.Bool(true);
    // The three lists.
    s.U8(0x04).I32(8).Str(kList).I32(3).Str("_items").Str("_size").Str("_version");
    s.U8(4).U8(0).U8(0).Str(std::string(kMissionClass) + "[]").I32(2).U8(8).U8(8);
    // The size of 2 is separate from the length of the items array, which is 4. The last number is
    // the list's change counter, which has to be kept for the bytes to match.
    s.Ref(14).I32(firstListSize).I32(2);
    s.U8(0x01).I32(11).I32(8).Ref(15).I32(0).I32(0);
    s.U8(0x01).I32(13).I32(8).Ref(15).I32(0).I32(0);
    // The items arrays: two missions and two spare slots, and the shared empty one.
    s.U8(0x07).I32(14).U8(0).I32(1).I32(4).U8(4).Str(kMissionClass).I32(2);
    // Two references and then one record standing for two nulls fill the four slots. Spare slots
    // are written in this short form and not one by one.
    s.Ref(16).Ref(17).U8(0x0D).U8(2);
    s.U8(0x07).I32(15).U8(0).I32(1).I32(0).U8(4).Str(kMissionClass).I32(2);
    // The missions; the second meets the group text again.
    s.U8(0x05).I32(16).Str(kMissionClass);
    MissionMembers(s);
    s.String(18, "Win levels 3").I32(0).I32(3).I32(2).I32(101).I32(60).Bool(false).Bool(false).String(19, "store-hats");
    s.U8(0x01).I32(17).I32(16);
    // The group text was given id 19 by the first mission, so the second refers to it. A writer
    // that repeated the text would still be readable but would not match these bytes.
    s.String(20, "Earn diamonds 300").I32(1).I32(300).I32(300).I32(201).I32(50).Bool(true).Bool(true).Ref(19);
    s.U8(0x0B);
    return s.bytes;
}

// The same content as the hand-written stream, as plain values. Fields not set here are those the
// stream gives as zero, false or null, so a null group reads as the default one. Any change to
// Fixture's values has to be made here too.
MissionsForDayContainer Expected() {
    MissionsForDayContainer c;
    c.numberMissionsDay = 1;
    c.missionsForDay.resize(3);
    MissionsForDay& d1 = c.missionsForDay[0];
    d1.currentMissionName = "Day 1";
    d1.dateStart = kStamp;
    d1.umberAwardsReceived = 1;
    d1.firstShow = d1.firstShowing = true;
    d1.productId = 5;
    d1.rewardCount = 200;
    d1.groupId = "blade-rare";
    d1.listCapacity = 4;
    d1.listVersion = 2;
    Mission m1;
    m1.currentMissionName = "Win levels 3";
    m1.finishValue = 3;
    m1.currentValue = 2;
    m1.productId = 101;
    m1.rewardCount = 60;
    m1.groupId = "store-hats";
    Mission m2;
    m2.currentMissionName = "Earn diamonds 300";
    m2.currencyId = 1;
    m2.finishValue = m2.currentValue = 300;
    m2.productId = 201;
    m2.rewardCount = 50;
    m2.isTaken = m2.isComplete = true;
    m2.groupId = "store-hats";
    d1.missionsList = {m1, m2};
    MissionsForDay& d2 = c.missionsForDay[1];
    d2.currentMissionName = "Day 2";
    d2.productId = 6;
    d2.rewardCount = 150;
    MissionsForDay& d3 = c.missionsForDay[2];
    d3.currentMissionName = "Day 3";
    d3.firstShowing = true;
    d3.productId = 7;
    d3.isTaken = true;
    d3.rewardCount = 250;
    d3.isComplete = true;
    return c;
}

// There are two ways to fail, a stream that is not a valid graph and a graph that is not a
// missions container. Both give an empty result, and a container filled halfway is never handed
// out.
std::optional<MissionsForDayContainer> Read(const std::vector<std::uint8_t>& bytes) {
    const auto graph = engine::nrbf::TryRead(bytes);
    if (!graph) return std::nullopt;
    MissionsForDayContainer container;
    if (!FromNrbf(*graph, container)) return std::nullopt;
    return container;
}

TEST(MissionsSaveFile, AHandWrittenFileReadsAndWritesBackByteForByte) {
    const auto fixture = Fixture();
    const auto read = Read(fixture);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Expected());
    // Equality of bytes asks more than equality of content: ids, record order, shared texts, the
    // shared empty array and the spare slots all have to come out as they were.
    EXPECT_EQ(engine::nrbf::Write(ToNrbf(*read)), fixture);
}

TEST(MissionsSaveFile, TrailingBytesAfterTheEndAreIgnored) {
    auto bytes = Fixture();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    const auto read = Read(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Expected());
}

TEST(MissionsSaveFile, FilesOfAnotherShapeAreRefused) {
    // Overwrites the first match in place, so the stream keeps its size and its length prefixes
    // stay valid. The refusal then comes from the changed name and not from a broken stream.
    const auto replace = [](std::vector<std::uint8_t> bytes, std::string_view from, std::string_view to) {
        const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        EXPECT_NE(at, bytes.end());
        std::copy(to.begin(), to.end(), at);
        return bytes;
    };
    auto truncated = Fixture();
    truncated.resize(truncated.size() / 2);
    const std::vector<std::vector<std::uint8_t>> damaged = {
        truncated,
        replace(Fixture(), "umberAwardsReceived", "numberAwardsRecei"),  // another member name (same length)
        replace(Fixture(), "MissionsForDayContainer", "MissionsForDayContainex"),
        Fixture(3),     // the current day past the last
        Fixture(-1),
        Fixture(1, 5),  // a list counting more than its items
        {},
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_FALSE(Read(damaged[i])) << i;
}

// Two missions with a capacity of 8 leave six spare slots to write. The counter is stored as it
// is: reading the list must not restart it or raise it.
TEST(MissionsSaveFile, ListsKeepTheirCapacityAndChangeCounterThroughASave) {
    MissionsForDayContainer container = Expected();
    container.missionsForDay[0].listCapacity = 8;
    container.missionsForDay[0].listVersion = 41;
    const auto read = Read(engine::nrbf::Write(ToNrbf(container)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->missionsForDay[0].listCapacity, 8);
    EXPECT_EQ(read->missionsForDay[0].listVersion, 41);
    EXPECT_EQ(*read, container);
}

// The container component over the real save file.
class MissionsContainerTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::WallClock::Reset();
        engine::WallClock::SetZone("");
    }

    // The object stays inactive until the table is set and parsed, so the authored days are ready
    // when the component starts and looks for its file. The timer is added before the container. A
    // second call within a test reads what the first one saved, since both use the fixture's one
    // harness and its folder.
    MissionsContainerMono& Spawn() {
        engine::SceneObject& object = engine::CreateObject("DailyMissions");
        object.SetTag(MissionsContainerMono::Tag);
        object.SetActive(false);
        object.AddComponent<TimerDailyMissionsMono>();
        auto& container = object.AddComponent<MissionsContainerMono>();
        container.table =
            "Day\tM1\tM2\tM3\tPrize\n"
            "D1\t0.3.Win .60.101.store-hats\t1.300.Earn .50.201.store-heads\t4.3.Drive .70.301.store-bodies\t0.0.P .200.5.blade-rare\n"
            "D2\t0.4.Win .60.102.store-hats\t2.1.Keys .80.202.store-heads\t3.1.Free .80.302.store-bodies\t0.0.P .150.6.blade-rare\n";
        EXPECT_TRUE(container.ParseMission());
        object.SetActive(true);
        harness.Step();
        return container;
    }
    std::filesystem::path SavePath() const { return harness.DataFolder() / "SavedData" / "MissionsForDayContainer.dat"; }

    engine::testkit::Harness harness;
};

TEST_F(MissionsContainerTest, AFirstRunStampsTheAuthoredDaysAndTheNextRunReadsTheFile) {
    engine::WallClock::SetZone("UTC0");
    engine::WallClock::SetLocal(*engine::WallClock::ParseLocal("2026-03-05T10:00:00"), true);
    MissionsContainerMono& first = Spawn();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(engine::Preferences::GetInt("UpdateDailyMissionsSerializeFile"), 1);
    const auto stamp = first.GetMissionsForDayContainer().CurrentMissionsForDay().DateStart();
    EXPECT_EQ(LocalDateOfStamp(stamp).second, 1);  // now + 1 s

    // The change goes through the shared instance, and no save is asked for. Finding 250 in the
    // second run shows that it reached the file on its own.
    MissionsContainerMono::MissionsForDayContainerInstance->SetValue(1, 250);
    // Destroying the object ends the first run. The shared instance has to be cleared with it,
    // otherwise it would point at a destroyed component when the next one starts.
    engine::World::Require().DestroyImmediate(first.Object());
    EXPECT_EQ(MissionsContainerMono::MissionsForDayContainerInstance.Get(), nullptr);

    MissionsContainerMono& second = Spawn();
    const Mission& earn = second.GetMissionsForDayContainer().CurrentMissionsForDay().missionsList[1];
    EXPECT_EQ(earn.currentValue, 250);
    EXPECT_EQ(second.GetMissionsForDayContainer().CurrentMissionsForDay().DateStart(), stamp);
}

TEST_F(MissionsContainerTest, ADamagedFileFallsBackToTheAuthoredDaysAndIsRewritten) {
    MissionsContainerMono& first = Spawn();
    first.SetValue(0, 2);
    engine::World::Require().DestroyImmediate(first.Object());
    { std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << "not a saved graph"; }
    // The block above closes its stream before this line, so the damaged text is on disk when the
    // next run opens the file. Progress of 2 had been stored before; the 0 below shows that the
    // authored days are used and nothing of the old state is kept.
    MissionsContainerMono& again = Spawn();
    EXPECT_EQ(again.GetMissionsForDayContainer().CurrentMissionsForDay().missionsList[0].currentValue, 0);
    std::ifstream file(SavePath(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // The new run has written a whole file in place of the damaged one without any change being
    // made to a mission.
    EXPECT_TRUE(Read(bytes));
}

TEST_F(MissionsContainerTest, ANewDateMovesOneDayAndStampsIt) {
    engine::WallClock::SetZone("UTC0");
    engine::WallClock::SetLocal(*engine::WallClock::ParseLocal("2026-03-05T10:00:00"), true);
    MissionsContainerMono& container = Spawn();
    container.SetValue(0, 1);
    // Four dates have passed but the day moves from 0 to 1. With two days in the table a move of
    // four would end at 0 again, so the check below tells the two apart. The day left behind gets
    // its progress reset from 1 to 0, and the new one is stamped with the 9th, which makes the
    // second call do nothing.
    engine::WallClock::SetLocal(*engine::WallClock::ParseLocal("2026-03-09T08:00:00"), true);
    container.CheckNextDay();
    EXPECT_EQ(container.GetMissionsForDayContainer().NumberMissionsDay(), 1);
    EXPECT_EQ(LocalDateOfStamp(container.GetMissionsForDayContainer().CurrentMissionsForDay().DateStart()).day, 9);
    EXPECT_EQ(container.GetMissionsForDayContainer().missionsForDay[0].missionsList[0].currentValue, 0);
    container.CheckNextDay();  // same date: nothing
    EXPECT_EQ(container.GetMissionsForDayContainer().NumberMissionsDay(), 1);
}

}  // namespace
}  // namespace packages::screens::missions
