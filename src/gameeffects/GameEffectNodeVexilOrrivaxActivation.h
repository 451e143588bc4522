/*
 * Declares an effect that holds the boss by raw pointer and keeps nothing alive, so the boss must
 * still exist when Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Wakes the star-god boss.
class GameEffectNodeVexilOrrivaxActivation : public GameEffectItem<Entities::NodeVexilOrrivax*> {
public:
    explicit GameEffectNodeVexilOrrivaxActivation(Entities::NodeVexilOrrivax* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
