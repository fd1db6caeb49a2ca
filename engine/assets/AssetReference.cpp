/*
 * Loads an asset at most once and hands it to each requester through a routine on the requester's
 * component, after a wait of some frames.
 */
#include "engine/assets/AssetReference.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

ObjectAsset::ObjectAsset(const Template& source) : _object(std::make_unique<SceneObject>(source.name)) {
    if (source.build) source.build(*_object);
}

// A loadFrames of 0 or less becomes 1.
AssetReference::AssetReference(std::string name, Loader loader, int loadFrames)
    : _name(std::move(name)), _loader(std::move(loader)), _loadFrames(std::max(1, loadFrames)) {}

std::shared_ptr<AssetReference> AssetReference::Make(std::string name, Loader loader, int loadFrames) {
    return std::make_shared<AssetReference>(std::move(name), std::move(loader), loadFrames);
}

std::shared_ptr<AssetReference> AssetReference::ForTemplate(Template source, int loadFrames) {
    // Copied before source is moved into the loader. A template without a build function gets no
    // loader, so its load finishes with a null asset.
    std::string name = source.name;
    Loader loader;
    if (source.build) {
        loader = [source = std::move(source)]() -> AssetPtr { return std::make_shared<const ObjectAsset>(source); };
    }
    return Make(std::move(name), std::move(loader), loadFrames);
}

void AssetReference::EnsureLoaded() {
    if (_done) return;
    // Set before loading, so a failed load is not retried; later requests get the same null asset.
    _done = true;
    if (!_loader) return;
    try {
        _asset = _loader();
    } catch (const std::exception& e) {
        Log::Error(Cat("Asset ", _name, " failed to load: ", e.what()));
        _asset.reset();
    }
}

void AssetReference::LoadAsync(Component& owner, Completion completion) {
    owner.StartRoutine(Complete(shared_from_this(), _loadFrames, std::move(completion)));
}

// Static, with self held by value, so the reference outlives the waits between frames.
Routine AssetReference::Complete(std::shared_ptr<AssetReference> self, int frames, Completion completion) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    self->EnsureLoaded();
    if (completion) completion(self->_asset);
}

}  // namespace engine
