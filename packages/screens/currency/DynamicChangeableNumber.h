#pragma once
// A number text that counts to a new value in steps of 0.05 s, twitching at each step. The global
// diamond counter (tagged "GlobalDiamonds") shows the stored currency and ends each count on it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/UIBaseClass.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace packages::screens {

class IBaseGameWrapper;

class DynamicChangeableNumber : public UIBaseClass {
public:
    static constexpr float OneTickTime = 0.05f;
    static constexpr const char* ChangeAnimatorTrigger = "Twitch";
    static constexpr const char* GlobalTag = "GlobalDiamonds";

    // Set by the scene: the text shows the stored currency and each count ends on it.
    bool showsStoredCurrency = false;

    void OnEnable() override;

    void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus);
    void SetAnimatorTrigger();

    engine::ui::Text* TextComponent() const { return _textComponent.Get(); }
    bool CorutineSetDelta() const { return _counting; }
    engine::Event<>& OneTicEvent() { return _oneTicEvent; }
    int StartNumber() const { return _startNumber; }

    // Steps of one count: round(processingTime / 0.05) + 1, and one when there is nothing to count.
    static int StepCount(float processingTime, int deltaNumber);

private:
    engine::Routine Count(float startTime, float processingTime, int delta, bool needPlus);
    void Show(long long value, bool needPlus);
    IBaseGameWrapper* StoredCurrency() const;

    engine::Ref<engine::Animator> _textAnimator;
    engine::Ref<engine::ui::Text> _textComponent;
    engine::RoutineHandle _corutineSetDelta;
    bool _counting = false;
    bool _countNeedsPlus = false;
    int _deltaNumber = 0;
    int _startNumber = 0;
    engine::Event<> _oneTicEvent;
};

}  // namespace packages::screens
