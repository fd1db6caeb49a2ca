/*
 * Loads level compositions by index and keeps the built ones in a cache for the loader's lifetime.
 * PreLoad is the asynchronous way in and answers through its action, while Get answers at once and
 * needs the asset to be loaded already. A composition that cannot be built reaches the action as
 * null, so the caller has to choose a substitute.
 */
#include "game/level/LevelCompositionLoader.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/level/AssetReferenceExtensions.h"
#include "packages/diagnostics/Utils.h"

namespace game::level {

using packages::diagnostics::Utils;

namespace {

// Once per composition for the run: a level replayed after a failure does not log it again.
void ReportUnbuildable(int index, const char* why) {
    static std::set<int> reported;
    // The second member of insert's result is false when the index was already there, which ends
    // the repeat call silently.
    if (!reported.insert(index).second) return;
    engine::Log::Error(engine::Cat("Level composition ", index, " cannot be built (", why,
                                   "); another composition is played in its place"));
}

}  // namespace

void LevelCompositionLoader::PreLoad(int index, Action action) {
    if (const auto cached = _levelCompositionsCache.find(index); cached != _levelCompositionsCache.end()) {
        // A cached composition is handed over inside this call, so callers must have their own
        // state ready before calling PreLoad.
        if (action) action(cached->second);
        return;
    }
    // A negative index is as non-existent as one past the end.
    if (index < 0 || index >= Count()) {
        Utils::LogAndCrash(engine::Cat("You cannot pre-load index ", index, " as it is non-existent."));
    }
    // The load may end after the loader is gone. The reference then skips the cache, but the
    // action still runs.
    const engine::Ref<LevelCompositionLoader> self = Self<LevelCompositionLoader>();
    levelCompositions[static_cast<std::size_t>(index)]->LoadAsync(
        *this, [self, index, action = std::move(action)](const engine::AssetPtr& asset) {
#ifndef NDEBUG
            if (const auto* object = dynamic_cast<const engine::ObjectAsset*>(asset.get())) {
                engine::Log::Info(engine::Cat("Loaded: ", object->Object().Name()));
            }
#endif
            LevelCompositionPtr composition;
            try {
                composition = AssetReferenceExtensions::ToLevelComposition(asset);
            } catch (const std::exception& error) {
                ReportUnbuildable(index, error.what());
                // The failure is not cached, so a later PreLoad of this index tries again.
                if (action) action(nullptr);
                return;
            }
            // When two loads of one index overlap, the first stored composition stays in the
            // cache.
            if (LevelCompositionLoader* loader = self.Get()) loader->_levelCompositionsCache.try_emplace(index, composition);
            if (action) action(composition);
        });
}

void LevelCompositionLoader::PreLoad(const std::vector<int>& indexes, ManyAction action) {
    // With no indexes no arrival would ever trigger the action, so it is called here with an empty
    // list.
    if (indexes.empty()) {
        if (action) action({});
        return;
    }
    // The callbacks share this list, and it has to outlive the call because the loads can finish
    // later.
    auto arrived = std::make_shared<std::vector<LevelCompositionPtr>>();
    const std::size_t wanted = indexes.size();
    for (const int index : indexes) {
        PreLoad(index, [arrived, wanted, action](const LevelCompositionPtr& composition) {
            // Compositions are listed in order of arrival, not of index. Nulls are added too,
            // since a skipped failure would leave the count short and the action uncalled.
            // Duplicates count separately: 3, 3, 5 waits for three arrivals.
            arrived->push_back(composition);
            if (arrived->size() == wanted && action) action(*arrived);
        });
    }
}

LevelCompositionPtr LevelCompositionLoader::Get(int index) {
    if (const auto cached = _levelCompositionsCache.find(index); cached != _levelCompositionsCache.end()) {
        return cached->second;
    }
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(engine::Cat("Index ", index, " is outside the ", Count(), " level compositions"));
    }
    const engine::AssetReference& reference = *levelCompositions[static_cast<std::size_t>(index)];
    // Done and loaded are tested apart because a finished load may still have produced no asset.
    if (!reference.IsDone()) Utils::LogAndCrash(engine::Cat("Level with index ", index, " is not loaded."));
    if (!reference.LoadedAsset()) Utils::LogAndCrash(engine::Cat("Asset is null at index ", index, "."));
    // Built straight from the asset and not added to the cache; unlike in PreLoad, a build error
    // passes to the caller.
    return AssetReferenceExtensions::ToLevelComposition(reference);
}

}  // namespace game::level
