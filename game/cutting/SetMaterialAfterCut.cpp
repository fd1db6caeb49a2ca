/*
 * Fades an object's emission to black once its last cube is cut. FullyCut starts a routine that
 * swaps in the configured material, then darkens it a little each fixed step.
 */
#include "game/cutting/SetMaterialAfterCut.h"

#include "engine/render/Renderer.h"

namespace game::level {

namespace {

float SquaredDistance(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

void SetMaterialAfterCut::FullyCut() { StartRoutine(FadeEmission()); }

engine::Routine SetMaterialAfterCut::FadeEmission() {
    engine::Renderer* mesh = _objectMesh.Get();
    if (mesh == nullptr || !_objectmaterial) co_return;
    // The fade works on this renderer's own instance, so other users of the material keep their glow.
    mesh->SetSharedMaterial(_objectmaterial);
    const engine::Color black = engine::Color::Black();
    // The renderer is fetched anew each step, so the fade ends if it is destroyed meanwhile.
    while (auto* renderer = _objectMesh.Get()) {
        engine::Material& material = renderer->GetMaterial();
        const engine::Color emission = material.GetColor("_EmissionColor");
        // Each blend starts from the current colour, so the steps shrink and black is only
        // approached; this threshold ends the loop.
        if (SquaredDistance(emission, black) < FadeDoneSquaredDistance) break;
        material.SetColor("_EmissionColor", engine::Lerp(emission, black, FadeStep));
        co_await engine::NextFixedStep();
    }
}

}  // namespace game::level
