/*
 * A scene component that reaches the engine's scene loading through ILevelLoader and holds one
 * background load between calls. StartAsyncLoad has to come before LoadScene, and ILoader returns
 * null until OnEnable has run.
 */
#pragma once
// The default scene loader of the screens package.
#include <memory>

#include "engine/core/Core.h"
#include "packages/screens/ILevelLoader.h"

namespace packages::screens {

class LunaVexLevelManager : public engine::Behaviour, public ILevelLoader {
public:
    void OnEnable() override { _loader = this; }
    ILevelLoader* ILoader() const { return _loader; }

    void ReloadScene(const std::string& adName) override;
    void StartAsyncLoad(const std::string& sceneName) override;
    void LoadScene(const std::string& sceneName) override;
    void SetTimer(float time) { _loadTimer = time; }
    bool HasPendingLoad() const { return _asyncOperation != nullptr; }

private:
    ILevelLoader* _loader = nullptr;
    float _loadTimer = 0;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
};

}  // namespace packages::screens
