#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the event the one being played; null clears it.
class GameEffectDungeonEventTriggered : public GameEffect {
public:
    explicit GameEffectDungeonEventTriggered(Entities::INodeDungeonEvent* nodeEvent)
        : nodeEvent(nodeEvent)
    {
    }

    void Apply() override;

private:
    Entities::INodeDungeonEvent* nodeEvent;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
