#pragma once

#include "timelines/StepNoted.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Timelines {

// Fills the objectives panel with the battle's objectives and shows its battle rows; done at
// once. Here: it notes the call with the number of objectives ("StepUIObjectivesShowBattle 2").
class StepUIObjectivesShowBattle : public StepNoted {
public:
    explicit StepUIObjectivesShowBattle(const std::vector<std::shared_ptr<Hub::ObjectiveBattle>>& objectives)
        : StepNoted("StepUIObjectivesShowBattle " + std::to_string(objectives.size()))
    {
    }
};

} // namespace Cindral::Dungeon::Timelines
