#pragma once
// One entry of an ordered asset list: loaded on request, completing on the main thread on a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

namespace engine {

// Always owned through a shared pointer (AssetReference::Make), so a load in flight keeps it alive.
class AssetReference : public std::enable_shared_from_this<AssetReference> {
public:
    using Loader = std::function<AssetPtr()>;
    using Completion = std::function<void(const AssetPtr&)>;

    // loadFrames: how many frames a load takes (at least one, so a completion never runs inside the request).
    AssetReference(std::string name, Loader loader, int loadFrames = 1);
    static std::shared_ptr<AssetReference> Make(std::string name, Loader loader, int loadFrames = 1);
    static std::shared_ptr<AssetReference> ForTemplate(Template source, int loadFrames = 1);

    const std::string& Name() const { return _name; }
    int LoadFrames() const { return _loadFrames; }
    bool IsDone() const { return _done; }
    // The loaded asset; null before the load is done or when the loader produced nothing.
    const AssetPtr& LoadedAsset() const { return _asset; }

    // The completion runs on the owner's routine; a destroyed owner drops it. The asset is built once and
    // shared by every request.
    void LoadAsync(Component& owner, Completion completion);

private:
    static Routine Complete(std::shared_ptr<AssetReference> self, int frames, Completion completion);
    void EnsureLoaded();

    std::string _name;
    Loader _loader;
    int _loadFrames;
    bool _done = false;
    AssetPtr _asset;
};

using AssetReferencePtr = std::shared_ptr<AssetReference>;
using AssetList = std::vector<AssetReferencePtr>;

}  // namespace engine
