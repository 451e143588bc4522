#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Timelines {

// Shows the objective's name in the objective title banner for the duration (seconds); done in
// its first frame, the banner goes by itself. The name is read when the step plays, so it counts
// what the tasks queued before it have set up (a survive objective's turns).
class StepUIObjectiveTitleShow : public StepUIElement {
public:
    StepUIObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective, float duration);
    ~StepUIObjectiveTitleShow() override;
    const std::shared_ptr<Hub::ObjectiveBattle>& GetObjective() const { return objective; }
    float GetDuration() const { return duration; }
    // The name shown, once the step has played.
    const std::string& GetTitle() const { return title; }

protected:
    void Start() override;

private:
    std::shared_ptr<Hub::ObjectiveBattle> objective;
    float duration;
    std::string title;
};

} // namespace Cindral::Dungeon::Timelines
