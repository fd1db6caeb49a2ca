/*
 * Counts a number text towards a new value with a routine that adds an equal part at each tick,
 * shows the sum as a whole number and then fires an event. The shown text is itself the current
 * value: each count parses its start from it, so anything else that writes the text shifts the
 * next count. SetDeltaNumber settles a running count before it starts another, so two never write
 * the text together.
 */
#include "packages/screens/currency/DynamicChangeableNumber.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Text.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace packages::screens {
namespace {
// The leading number of a text ("+40" reads 40); nothing when there is none.
std::optional<double> ParseNumber(const std::string& text) {
    // from_chars takes neither leading blanks nor a plus sign, so they are skipped first.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '+')) ++at;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data() + at) return std::nullopt;
    return value;
}
}  // namespace

// A time of 1 s gives 20 ticks and so 21 steps; a time under half a tick rounds to 0 and gives one
// step that carries the whole delta.
int DynamicChangeableNumber::StepCount(float processingTime, int deltaNumber) {
    if (deltaNumber == 0 || processingTime <= 0) return 1;
    return static_cast<int>(std::lround(processingTime / OneTickTime)) + 1;
}

// Prefers the wrapper held by the screens manager and falls back to one found in the scene. Null
// tells the callers to keep to the text's own number.
IBaseGameWrapper* DynamicChangeableNumber::StoredCurrency() const {
    if (!showsStoredCurrency) return nullptr;
    if (auto* manager = engine::FindObjectOfType<LunaVexScreensManager>()) {
        if (auto* wrapper = manager->GameWrapper()) return wrapper;
    }
    return engine::FindObjectOfType<BaseGameWrapper>();
}

void DynamicChangeableNumber::OnEnable() {
    _textAnimator = GetComponent<engine::Animator>();
    _textComponent = GetComponent<engine::ui::Text>();
    auto* text = _textComponent.Get();
    if (text == nullptr) {
        engine::Log::Error(engine::Cat("DynamicChangeableNumber on ", Object().Name(), " has no text"));
        return;
    }
    if (auto* stored = StoredCurrency(); stored != nullptr && !_counting) text->SetText(std::to_string(stored->GetCurrencyAmount()));
    const std::optional<double> number = ParseNumber(text->GetText());
    if (!number) engine::Log::Error(engine::Cat("DynamicChangeableNumber on ", Object().Name(), ": \"", text->GetText(), "\" is not a number"));
    _startNumber = number ? static_cast<int>(*number) : 0;
}

void DynamicChangeableNumber::Show(long long value, bool needPlus) {
    if (auto* text = _textComponent.Get()) text->SetText((needPlus ? "+" : "") + std::to_string(value));
}

void DynamicChangeableNumber::SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus) {
    if (_counting) {
        // The next count reads its start from the text, so the interrupted one first jumps to its
        // end. A count from 10 by 40 stopped at 23 shows 50, and a following 5 then ends on 55.
        Show(static_cast<long long>(_startNumber) + _deltaNumber, _countNeedsPlus);
        StopRoutine(_corutineSetDelta);
        _counting = false;
    }
    if (!Object().ActiveInHierarchy()) {
        // Nothing can count on an inactive text: show the end at once.
        const auto* text = _textComponent.Get();
        const double current = text ? ParseNumber(text->GetText()).value_or(0) : 0;
        Show(static_cast<long long>(current) + deltaNumber, needPlus);
        return;
    }
    _counting = true;
    _countNeedsPlus = needPlus;
    _corutineSetDelta = StartRoutine(Count(startTime, processingTime, deltaNumber, needPlus));
}

engine::Routine DynamicChangeableNumber::Count(float startTime, float processingTime, int delta, bool needPlus) {
    _deltaNumber = delta;
    const int steps = StepCount(processingTime, delta);
    // The divisor is one less than the steps: 40 over 21 steps adds 2 each time, reaches the full
    // delta at the 20th step and leaves the last one to settle the end.
    const double part = steps > 1 ? static_cast<double>(delta) / (steps - 1) : delta;
    const auto* text = _textComponent.Get();
    double current = text ? ParseNumber(text->GetText()).value_or(0) : 0;
    const double start = current;
    _startNumber = static_cast<int>(current);
    if (startTime > 0) co_await engine::Seconds(startTime);
    for (int i = 0; i < steps; ++i) {
        current += (steps == 1 && delta == 0) ? 0 : part;
        // The end is assigned, not summed: rounding in the parts could leave 49.999, which the cut
        // to a whole number would show as 49.
        if (i == steps - 1) {
            current = start + delta;
            // The global counter ends on what the store holds, whatever the text showed before.
            if (auto* stored = StoredCurrency()) current = stored->GetCurrencyAmount();
        }
        Show(static_cast<long long>(std::trunc(current)), needPlus);
        co_await engine::Seconds(OneTickTime);
        SetAnimatorTrigger();
        _oneTicEvent.Invoke();
    }
    // Cleared after the last event, so a listener of that event still sees the count as running.
    _counting = false;
}

void DynamicChangeableNumber::SetAnimatorTrigger() {
    auto* animator = _textAnimator.Get();
    if (animator != nullptr && Object().ActiveInHierarchy() && animator->HasParameter(ChangeAnimatorTrigger)) {
        animator->SetTrigger(ChangeAnimatorTrigger);
    }
}

}  // namespace packages::screens
