#pragma once
// Shows the mission-complete variant of the final screen when the view asks for it, else the
// standard one, and hands it the level's reward and stars.
#include "packages/screens/final/ChoosingFinalScreen.h"

namespace packages::screens {

class ChoosingFinalScreenImpl final : public ChoosingFinalScreenPresenter {
public:
    explicit ChoosingFinalScreenImpl(ChoosingFinalScreen& view) : _view(view) {}
    void ActivateNeededFinalScreen() override;

private:
    ChoosingFinalScreen& _view;
};

}  // namespace packages::screens
