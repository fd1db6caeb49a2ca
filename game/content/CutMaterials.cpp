/*
 * Makes the three materials of the cuttable blocks on the first call of Materials and hands out
 * that same set afterwards. The members are pointers, so a colour set through one changes the
 * shared material itself.
 */
#include "game/content/CutMaterials.h"

namespace game::content {

namespace {

CutMaterials Make() {
    CutMaterials m;
    m.cube = engine::MakeMaterial("CutableCube", engine::ShaderKind::RimTint);
    m.cube->SetColor("_ColorTint", {0.98f, 0.62f, 0.25f, 1});
    m.cube->SetColor("_RimColor", {1.0f, 0.85f, 0.55f, 1});
    m.cube->SetColor("_EmissionColor", engine::Color::Black());

    m.stayHalf = engine::MakeMaterial("CutCubeStay", engine::ShaderKind::RimTint);
    m.stayHalf->SetColor("_ColorTint", {0.55f, 0.35f, 0.2f, 1});
    m.stayHalf->SetColor("_RimColor", {0.8f, 0.6f, 0.4f, 1});
    m.stayHalf->SetColor("_EmissionColor", engine::Color::Black());

    // This one is Lit, so its colour goes in "_Color" rather than "_ColorTint", and its emission
    // starts bright.
    m.afterFullCut = engine::MakeMaterial("FullyCutObstacle", engine::ShaderKind::Lit);
    m.afterFullCut->SetColor("_Color", {0.45f, 0.45f, 0.5f, 1});
    m.afterFullCut->SetColor("_EmissionColor", {1.0f, 0.9f, 0.4f, 1});
    return m;
}

}  // namespace

const CutMaterials& Materials() {
    static const CutMaterials materials = Make();
    return materials;
}

}  // namespace game::content
