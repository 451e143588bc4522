/*
 * Ties the end of an event to one plain pointer; the event is not owned and must still exist when
 * Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The event has ended.
class GameEffectINodeDungeonEventEnd : public GameEffectItem<Entities::INodeDungeonEvent*> {
public:
    explicit GameEffectINodeDungeonEventEnd(Entities::INodeDungeonEvent* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
