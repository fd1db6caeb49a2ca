#pragma once
// A mission row's progress: a row of dots, one per unit, or "current/full" as text, or whichever of the
// two suits the target.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}

namespace packages::screens::missions {

class IProgressPanel {
public:
    virtual ~IProgressPanel() = default;
    virtual void UpdateProgress(int currentProgress, int fullProgress) = 0;
};

// One dot: coloured and marked once reached.
class DotProgressChanger final : public engine::Behaviour {
public:
    engine::Color _completeColor{0.95f, 0.13f, 0.25f, 1};
    void SetComplete(bool active);

private:
    bool _found = false;
    engine::Ref<engine::ui::Image> _currentImage;
    engine::Ref<engine::SceneObject> _mark;
    engine::Color _startColor{1, 1, 1, 1};
};

class DotProgressPanel final : public engine::Behaviour, public IProgressPanel {
public:
    // Dots past the full progress are hidden; a full progress beyond the dots is shown on them all.
    void UpdateProgress(int currentProgress, int fullProgress) override;
    int DotCount();

private:
    std::vector<engine::Ref<DotProgressChanger>> _dotProgressChangers;
};

class TextProgressPanel final : public engine::Behaviour, public IProgressPanel {
public:
    engine::Ref<engine::ui::Text> _text;  // the first text among the children when not set
    void UpdateProgress(int currentProgress, int fullProgress) override;
};

// A row whose mission changes from day to day: small targets (a few levels, keys, hostages) show as
// dots when they fit on the dots below it, large ones (diamonds) as text. Only the chosen one is shown.
class DotOrTextProgressPanel final : public engine::Behaviour, public IProgressPanel {
public:
    void UpdateProgress(int currentProgress, int fullProgress) override;

private:
    engine::Ref<DotProgressPanel> _dots;
    engine::Ref<TextProgressPanel> _text;
};

}  // namespace packages::screens::missions
