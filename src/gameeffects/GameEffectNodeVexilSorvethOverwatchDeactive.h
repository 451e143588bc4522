#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Ends the sniper's overwatch: its zone leaves the registry's area triggers.
class GameEffectNodeVexilSorvethOverwatchDeactive : public GameEffectItem<Entities::NodeVexilSorveth*> {
public:
    explicit GameEffectNodeVexilSorvethOverwatchDeactive(Entities::NodeVexilSorveth* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
