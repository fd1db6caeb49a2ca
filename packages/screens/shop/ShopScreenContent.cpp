/*
 * Holds the choice in one function-local static, built on first use, so Choose and Chosen share a
 * string starting as Character.
 */
#include "packages/screens/shop/ShopScreenContent.h"

namespace packages::screens {
namespace {
std::string& Choice() {
    static std::string choice = ShopScreenContent::Character;
    return choice;
}
}  // namespace

void ShopScreenContent::Choose(std::string_view content) { Choice() = std::string(content); }
const std::string& ShopScreenContent::Chosen() { return Choice(); }

}  // namespace packages::screens
