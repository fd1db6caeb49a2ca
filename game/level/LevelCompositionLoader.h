#pragma once
// The level store on "LevelCompositionLoader": loads compositions by index from the authored asset list
// and keeps every loaded one for the life of the component.
#include <map>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "game/level/LevelLoader.h"

namespace game::level {

class LevelCompositionLoader final : public engine::Behaviour, public LevelLoader {
public:
    LevelCompositionLoader() = default;
    explicit LevelCompositionLoader(engine::AssetList compositions) : levelCompositions(std::move(compositions)) {}

    void PreLoad(int index, Action action) override;
    void PreLoad(const std::vector<int>& indexes, ManyAction action) override;
    LevelCompositionPtr Get(int index) override;
    int Count() const override { return static_cast<int>(levelCompositions.size()); }

    bool IsCached(int index) const { return _levelCompositionsCache.count(index) != 0; }

    engine::AssetList levelCompositions;

private:
    std::map<int, LevelCompositionPtr> _levelCompositionsCache;
};

}  // namespace game::level
