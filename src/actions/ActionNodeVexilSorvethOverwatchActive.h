#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Actions {

// The sniper goes on overwatch towards the watched point: its record watches at once, along the
// point minus its position (not normalised). It queues no step yet. Nothing without a sniper.
class ActionNodeVexilSorvethOverwatchActive : public Blackbox::Actions::ActionItem<Entities::NodeVexilSorveth*> {
public:
    ActionNodeVexilSorvethOverwatchActive(Entities::NodeVexilSorveth* sorveth, glm::vec3 watchedPoint)
        : ActionItem(sorveth), watchedPoint(watchedPoint)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    glm::vec3 watchedPoint;
};

} // namespace Cindral::Dungeon::Actions
