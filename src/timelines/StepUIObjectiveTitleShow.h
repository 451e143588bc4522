#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Timelines {

// Shows the objective's name in the objective title banner for the duration (seconds); done at
// once, the banner fades by itself. The name is read when the step plays, so it counts what the
// tasks queued before it have set up (a survive objective's turns). Here: it notes the name and the
// duration ("StepUIObjectiveTitleShow Hold out (3 turns left) 4").
class StepUIObjectiveTitleShow : public Blackbox::Steps::Step {
public:
    StepUIObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective, float duration);

    const std::shared_ptr<Hub::ObjectiveBattle>& GetObjective() const { return objective; }
    float GetDuration() const { return duration; }
    // The name shown, once the step has played.
    const std::string& GetTitle() const { return title; }

protected:
    void Start() override;
    void End() override {}

private:
    std::shared_ptr<Hub::ObjectiveBattle> objective;
    float duration;
    std::string title;
};

} // namespace Cindral::Dungeon::Timelines
