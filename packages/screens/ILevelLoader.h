#pragma once
// Scene loading as screens and controllers use it: restart or advance, and a load begun in the background.
#include <string>

namespace packages::screens {

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    // Reloads the current scene; adName is the interstitial placement the game's loader offers first.
    virtual void ReloadScene(const std::string& adName) = 0;
    virtual void StartAsyncLoad(const std::string& sceneName) = 0;
    virtual void LoadScene(const std::string& sceneName) = 0;
};

}  // namespace packages::screens
