#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the reinforcement button's points ("2 / 4") and lets it be clicked; done at once.
class StepUIBtnReinforcementShow : public StepUIElement {
public:
    StepUIBtnReinforcementShow(int startPoint, int maxPoint) : startPoint(startPoint), maxPoint(maxPoint) {}
    int GetStartPoint() const { return startPoint; }
    int GetMaxPoint() const { return maxPoint; }

protected:
    void Start() override;

private:
    int startPoint;
    int maxPoint;
};

} // namespace Cindral::Dungeon::Timelines
