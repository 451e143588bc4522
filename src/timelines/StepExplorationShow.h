#pragma once

#include "timelines/StepViewRoot.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration: activates the mission's root object (DungeonManager::go).
class StepExplorationShow : public StepViewRoot {
public:
    StepExplorationShow() : StepViewRoot(true) {}

protected:
    Brasswick::Engine::GameObject* Root() const override;
    std::string_view RootName() const override { return "exploration root (DungeonManager::go)"; }
};

} // namespace Cindral::Dungeon::Timelines
