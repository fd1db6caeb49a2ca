// Preference writes and reads on a file store, and saving/loading a 1,000-object graph.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using namespace engine::nrbf;

// Gives a benchmark its own folder and deletes it with everything in it at the end, so no run
// starts with rows left by another.
class TempDatabase {
public:
    TempDatabase() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer. It
        // returns null on failure, and _folder then stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _folder = pattern;
    }
    // Two copies would share one folder, and the first to be destroyed would delete it under the
    // other.
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;
    ~TempDatabase() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    std::filesystem::path File() const { return _folder / "preferences.sqlite"; }

private:
    std::filesystem::path _folder;
};

void PreferenceSetInt(benchmark::State& state) {
    // Declared before the store, so the store is destroyed first and the folder is removed after
    // it.
    const TempDatabase folder;
    engine::PreferenceStore store(folder.File());
    std::int32_t value = 0;
    // The value grows on each pass, so every write differs from the row already stored.
    for (auto _ : state) store.SetInt("Currency", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreferenceSetInt);

void PreferenceGetInt(benchmark::State& state) {
    const TempDatabase folder;
    engine::PreferenceStore store(folder.File());
    // Fills 100 keys so that the read below picks one row out of many. Key50 is among them, so it
    // finds 50 and not the default of -1.
    for (int i = 0; i < 100; ++i) store.SetInt(engine::Cat("Key", i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Key50", -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreferenceGetInt);

void PreferenceSetString(benchmark::State& state) {
    const TempDatabase folder;
    engine::PreferenceStore store(folder.File());
    std::string text(64, 'x');
    std::uint8_t next = 0;
    for (auto _ : state) {
        // The counter wraps from 255 to 0, and the letter still changes there: 255 % 26 is 21,
        // giving 'v', and 0 gives 'a'.
        text[0] = static_cast<char>('a' + (++next % 26));  // an unchanged row would skip the write
        store.SetString("Mission", text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreferenceSetString);

// 1,000 mission objects in an array under one container, as a daily save holds them.
Value ThousandObjects() {
    auto items = std::make_shared<ObjectArray>();
    for (std::int32_t i = 0; i < 1000; ++i) {
        auto mission = ClassObject::Make("Game.Mission", "Game, Version=1.0.0.0");
        // Mission 7 gets type 7, progress 7, goal 17.5, rewarded false and the title "Mission 7".
        // There are only 40 different titles, so each one occurs 25 times in the graph.
        mission->Add("type", Value(i % 12))
            .Add("progress", Value(i))
            .Add("goal", Value(i * 2.5f))
            .Add("rewarded", Value(i % 3 == 0))
            .Add("title", Value(engine::Cat("Mission ", i % 40)));
        items->items.emplace_back(mission);
    }
    auto root = ClassObject::Make("Game.MissionsForDayContainer", "Game, Version=1.0.0.0");
    root->Add("missions", Value(items));
    return Value(root);
}

void NrbfWrite1000(benchmark::State& state) {
    const Value graph = ThousandObjects();
    std::size_t size = 0;
    for (auto _ : state) {
        const engine::Bytes bytes = Write(graph);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    // Counts objects and not graphs, so the rate is missions per second and compares directly with
    // the read benchmark.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(NrbfWrite1000)->Unit(benchmark::kMicrosecond);

void NrbfRead1000(benchmark::State& state) {
    // Written once outside the loop, so only reading is timed.
    const engine::Bytes bytes = Write(ThousandObjects());
    for (auto _ : state) {
        const Value graph = Read(bytes);
        benchmark::DoNotOptimize(graph.AsClass());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(NrbfRead1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    // An argument the library does not know ends the program with 1 before any benchmark has run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
