#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
class FlyingPlatformPath;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the route the flying platform follows the given one (none when it is not one of its
// routes).
class GameEffectFlyingPlatformSetPath : public GameEffectItem<Entities::FlyingPlatform*> {
public:
    GameEffectFlyingPlatformSetPath(Entities::FlyingPlatform* item, std::shared_ptr<Entities::FlyingPlatformPath> path)
        : GameEffectItem(item), path(std::move(path)) {}

    void Apply() override;

protected:
    std::shared_ptr<Entities::FlyingPlatformPath> path;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
