/*
 * Registers the layout method that ends the level with a reward, turning the layout's text
 * argument into a number for the level's GameManager.
 */
#include "game/content/ShopLayoutTypes.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/level/GameManager.h"
#include "packages/screens/layout/LayoutRegistry.h"

namespace game::content {

void RegisterShopLayoutTypes() {
    packages::screens::LayoutRegistry::Instance().AddMethod(
        "GameManager.FinalState", [](engine::SceneObject& target, const std::string& argument) {
            int reward = 0;
            const char* end = argument.data() + argument.size();
            const auto [stop, error] = std::from_chars(argument.data(), end, reward);
            // Both tests are needed: "50" passes, "50x" parses as 50 but stops before the end, and
            // an empty or overflowing text sets the error. A refused reward is logged and the
            // level is not ended.
            if (error != std::errc{} || stop != end) {
                engine::Log::Error("GameManager.FinalState: the reward \"" + argument + "\" is not a whole number");
                return;
            }
            if (auto* manager = target.GetComponent<level::GameManager>()) manager->FinalState(reward);
        });
}

}  // namespace game::content
