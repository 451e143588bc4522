/*
 * Needs the lord alone, because the list is emptied as a whole and no single pillar is picked out.
 * Pillars added by a later effect start a new list.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Empties the lord Ashbarad's list of destroyed pillars.
class GameEffectNodeVexilLordAshbaradResetDestroyedPillar : public GameEffectItem<Entities::NodeVexilLordAshbarad*> {
public:
    explicit GameEffectNodeVexilLordAshbaradResetDestroyedPillar(Entities::NodeVexilLordAshbarad* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
