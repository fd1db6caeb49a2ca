#pragma once
// A big crystal that bursts when touched: 31 little diamonds scatter round it, each knocked loose and
// collected where it lands; the big one counts too.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::obstacles {

class BigCrystal final : public engine::Behaviour {
public:
    static constexpr int CountLittleDiamonds = 30;
    static constexpr float MaxRandomizePosition = 10.0f;
    static constexpr float RandomDelayInstanceCrystals = 0.3f;

    void Awake() override;
    void CreateLittleDiamonds();
    bool Released() const { return isRelease; }

    engine::Template littleCrystal;

private:
    engine::Routine Scatter(engine::Ref<engine::SceneObject> little);

    bool isRelease = false;
};

}  // namespace game::obstacles
