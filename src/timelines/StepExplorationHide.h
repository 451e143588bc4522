#pragma once

#include "timelines/StepViewRoot.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration: deactivates the mission's root object (DungeonManager::go).
class StepExplorationHide : public StepViewRoot {
public:
    StepExplorationHide() : StepViewRoot(false) {}

protected:
    Brasswick::Engine::GameObject* Root() const override;
    std::string_view RootName() const override { return "exploration root (DungeonManager::go)"; }
};

} // namespace Cindral::Dungeon::Timelines
