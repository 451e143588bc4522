/*
 * Records which event is to start; until Apply runs the event is unchanged, and a null one is not
 * noticed before then.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The event has started.
class GameEffectINodeDungeonEventStart : public GameEffectItem<Entities::INodeDungeonEvent*> {
public:
    explicit GameEffectINodeDungeonEventStart(Entities::INodeDungeonEvent* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
