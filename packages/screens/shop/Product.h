#pragma once
// One thing the player can own: its equip slot, its price group, its preview model and what choosing it does.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace packages::screens {

// A receiver method called with an authored whole number when the product is chosen.
struct ProductListener {
    std::string receiver;
    std::string method;
    int argument = 0;
    bool operator==(const ProductListener&) const = default;
};

class Product {
public:
    // Previews are loaded from this resource folder by the model's name.
    static constexpr const char* ModelFolder = "ShopProducts";

    // The preview template; null when the product has none or the model library lacks it.
    const engine::Template* Object3D() const;
    const std::string& Object3DName() const { return _3dObject; }
    engine::Vec3 Object3DPosition() const { return _3dObjectPosition; }
    engine::Vec3 Object3DRotation() const { return _3dObjectRotation; }
    engine::Vec3 Object3DScale() const { return _3dObjectScale; }
    int Id() const { return _id; }
    const std::string& TypeId() const { return _typeId; }
    const std::string& GroupId() const { return _groupId; }
    const std::vector<ProductListener>& Listeners() const { return _listeners; }

    // Fired whenever the product is chosen or found equipped; the authored listeners are bound to it.
    engine::Event<> SelectedEvent;

    std::string _3dObject;
    engine::Vec3 _3dObjectPosition{};
    engine::Vec3 _3dObjectRotation{};
    engine::Vec3 _3dObjectScale{};
    int _id = 0;
    std::string _typeId;
    std::string _groupId;
    std::vector<ProductListener> _listeners;
};

}  // namespace packages::screens
