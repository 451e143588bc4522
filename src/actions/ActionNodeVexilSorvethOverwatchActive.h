#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Actions {

// The sniper goes on overwatch towards the watched point: its record watches at once, along the
// point minus its position (not normalised); on screen it turns to the point, kneels into its
// overwatch stance and holds a moment. Nothing without a sniper.
class ActionNodeVexilSorvethOverwatchActive : public Blackbox::Actions::ActionItem<Entities::NodeVexilSorveth*> {
public:
    ActionNodeVexilSorvethOverwatchActive(Entities::NodeVexilSorveth* sorveth, glm::vec3 watchedPoint)
        : ActionItem(sorveth), watchedPoint(watchedPoint)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

    static constexpr float TURN_SPEED = 360.0f;
    static constexpr float HOLD = 1.5f;

private:
    glm::vec3 watchedPoint;
};

} // namespace Cindral::Dungeon::Actions
