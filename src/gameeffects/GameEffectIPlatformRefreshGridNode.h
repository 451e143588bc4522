#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class IPlatform;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Rebuilds the platform's cell list: every cell of the walking grid under its coordinates moved
// by `offset`, walkable or not (zero when it is set up; for a flying platform that moved, how far
// it is from the first point of its first route).
class GameEffectIPlatformRefreshGridNode : public GameEffectItem<Entities::IPlatform*> {
public:
    GameEffectIPlatformRefreshGridNode(Entities::IPlatform* item, glm::vec3 offset)
        : GameEffectItem(item), offset(offset) {}

    void Apply() override;

protected:
    glm::vec3 offset;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
