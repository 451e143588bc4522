#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The event is called off: neither started nor ended, so it can be played again.
class GameEffectINodeDungeonEventCancel : public GameEffectItem<Entities::INodeDungeonEvent*> {
public:
    explicit GameEffectINodeDungeonEventCancel(Entities::INodeDungeonEvent* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
