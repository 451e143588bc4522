/*
 * Declares an effect that carries its own copy of the watch direction from construction until
 * Apply.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Puts the sniper on overwatch, watching along the direction.
class GameEffectNodeVexilSorvethOverwatchActive : public GameEffectItem<Entities::NodeVexilSorveth*> {
public:
    GameEffectNodeVexilSorvethOverwatchActive(Entities::NodeVexilSorveth* item, glm::vec3 direction)
        : GameEffectItem(item), direction(direction)
    {
    }

    void Apply() override;

    // Reaches the record unchanged: Apply neither normalises it nor tests for a zero vector.
    glm::vec3 direction;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
