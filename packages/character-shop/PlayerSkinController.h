#pragma once
// One figure of the hero's skin root with its part lists; exactly the chosen object of each list shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::character_shop {

using PartList = std::vector<engine::Ref<engine::SceneObject>>;

class PlayerSkinController final : public engine::Behaviour {
public:
    PartList hats;
    PartList heads;
    PartList bodies;
    PartList exclusiveSkins;

    void SetCurrentHatObject(int index) { _currentHatObject = Show(hats, index, "hat"); }
    void SetCurrentHeadObject(int index) { _currentHeadObject = Show(heads, index, "head"); }
    void SetCurrentBodyObject(int index) { _currentBodyObject = Show(bodies, index, "body"); }
    void SetCurrentExclusiveObject(int index) { _exclusiveSkin = Show(exclusiveSkins, index, "exclusive skin"); }

    // Hides every object of the list.
    static void UpdatePlayerSkin(const PartList& list);

    engine::SceneObject* CurrentHat() const { return _currentHatObject.Get(); }
    engine::SceneObject* CurrentHead() const { return _currentHeadObject.Get(); }
    engine::SceneObject* CurrentBody() const { return _currentBodyObject.Get(); }
    engine::SceneObject* CurrentExclusive() const { return _exclusiveSkin.Get(); }

private:
    // An index outside the list is a fault of the catalogue's data: fatal, naming the list.
    static engine::Ref<engine::SceneObject> Show(const PartList& list, int index, const char* what);

    engine::Ref<engine::SceneObject> _currentHatObject;
    engine::Ref<engine::SceneObject> _currentHeadObject;
    engine::Ref<engine::SceneObject> _currentBodyObject;
    engine::Ref<engine::SceneObject> _exclusiveSkin;
};

}  // namespace packages::character_shop
