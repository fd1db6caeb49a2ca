#pragma once
// Counts the test card down in unscaled time (ads run while the game is paused) and says when
// the time is up. The label changes only when the whole second shown changes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace platform {

class AdCardCountdown final : public engine::Behaviour {
public:
    AdCardCountdown(double seconds, engine::Ref<engine::ui::Text> label, std::function<void()> finished)
        : _remaining(seconds), _label(std::move(label)), _finished(std::move(finished)) {}

    void Start() override { Show(); }
    void Update() override;

    double Remaining() const { return _remaining; }

private:
    void Show();

    double _remaining;
    int _shown = -1;
    engine::Ref<engine::ui::Text> _label;
    std::function<void()> _finished;
};

}  // namespace platform
