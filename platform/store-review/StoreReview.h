#pragma once
// Stand-ins for the store's in-app review flow and for the system browser, as services of the world.
// A review request answers on a later frame (a ticket, or an error when scripted to fail); launching
// the flow with a ticket finishes on a later frame. The browser logs and records each address it opens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace platform {

struct ReviewTicket {
    int id = 0;
};

class StoreReview final : public engine::Subsystem {
public:
    static constexpr double AnswerSeconds = 0.2;

    // The service of the current world, added to it when it has none yet.
    static StoreReview& Get();

    void RequestReviewFlow(std::function<void(bool ok, ReviewTicket ticket)> answer);
    void LaunchReviewFlow(ReviewTicket ticket, std::function<void()> finished);

    // Scripting and inspection.
    void SetFailRequests(bool fail) { _failRequests = fail; }
    int Requests() const { return _requests; }
    int Launches() const { return _launches; }

    void OnEndFrame() override;

private:
    struct Pending {
        double due = 0;
        std::function<void()> run;
    };
    std::vector<Pending> _pending;
    bool _failRequests = false;
    int _requests = 0;
    int _launches = 0;
    int _nextTicket = 0;
};

class Browser final : public engine::Subsystem {
public:
    static Browser& Get();
    void OpenURL(const std::string& address);
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
