/*
 * Answers review calls from a queue: both flow methods push a callback with a due time into
 * _pending, and OnEndFrame runs those whose time has come. Time is the world's unscaled clock.
 * Browser is separate and only records and logs addresses.
 */
#include "platform/store-review/StoreReview.h"

#include <memory>

#include "engine/core/Log.h"

namespace platform {
namespace {
double Now() { return engine::World::Require().Clock().unscaledTime; }
}  // namespace

StoreReview& StoreReview::Get() {
    return engine::World::Require().Service<StoreReview>();
}

void StoreReview::RequestReviewFlow(std::function<void(bool ok, ReviewTicket ticket)> answer) {
    ++_requests;
    const bool ok = !_failRequests;
    // A failed request answers with id 0 and uses up no number, so successful ones count 1, 2, 3.
    const ReviewTicket ticket{ok ? ++_nextTicket : 0};
    engine::Log::Info(engine::Cat("StoreReview: review requested", ok ? "" : " (will fail)"));
    _pending.push_back({Now() + AnswerSeconds, [answer = std::move(answer), ok, ticket] {
                            if (answer) answer(ok, ticket);
                        }});
}

void StoreReview::LaunchReviewFlow(ReviewTicket ticket, std::function<void()> finished) {
    ++_launches;
    engine::Log::Info(engine::Cat("StoreReview: review flow launched with ticket ", ticket.id));
    _pending.push_back({Now() + AnswerSeconds, [finished = std::move(finished)] {
                            if (finished) finished();
                        }});
}

void StoreReview::OnEndFrame() {
    if (_pending.empty()) return;
    const double now = Now();
    std::vector<Pending> due;
    // Due entries leave _pending before any of them runs, because a callback may start another
    // flow and push into _pending, which would invalidate a loop over it.
    std::erase_if(_pending, [&](Pending& p) {
        if (p.due > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) p.run();
}

Browser& Browser::Get() {
    return engine::World::Require().Service<Browser>();
}

void Browser::OpenURL(const std::string& address) {
    _opened.push_back(address);
    engine::Log::Info("Browser: open " + address);
}

}  // namespace platform
