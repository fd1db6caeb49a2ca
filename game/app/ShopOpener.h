#pragma once
// Opens a shop screen over the start screen once it shows, for screenshots (--open-shop).
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace packages::screens {
class LunaVexScreensManager;
}

namespace game::app {

class ShopOpener final : public engine::Subsystem {
public:
    using Open = std::function<void(packages::screens::LunaVexScreensManager&)>;

    // The opening each --open-shop value does; null for a value nobody opens.
    static Open OpeningFor(const std::string& value);

    explicit ShopOpener(Open open) : _open(std::move(open)) {}
    void OnEndFrame() override;

private:
    static constexpr int SettleFrames = 30;
    Open _open;
    bool _done = false;
    int _framesShown = 0;
};

}  // namespace game::app
