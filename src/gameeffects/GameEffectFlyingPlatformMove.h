#pragma once

#include "blackbox/GameEffectItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Records where the flying platform stands; its model is moved by its steps.
class GameEffectFlyingPlatformMove : public GameEffectItem<Entities::FlyingPlatform*> {
public:
    GameEffectFlyingPlatformMove(Entities::FlyingPlatform* item, glm::vec3 position)
        : GameEffectItem(item), position(position) {}

    void Apply() override;

protected:
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
