#pragma once
// Which of the shop screen's contents the program shows: the character shop (the default) or the shelf
// shop. Chosen once before the screens scene is built; each content object keeps itself active only
// when it is the chosen one.
#include <string>
#include <string_view>

namespace packages::screens {

class ShopScreenContent {
public:
    static constexpr const char* Character = "character";
    static constexpr const char* Shelf = "shelf";

    static void Choose(std::string_view content);
    static const std::string& Chosen();
    static bool IsChosen(std::string_view content) { return Chosen() == content; }
};

}  // namespace packages::screens
