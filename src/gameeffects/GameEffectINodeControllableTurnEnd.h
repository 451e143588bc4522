/*
 * Carries only the unit, with no value to choose, because the opposite change has a class of its
 * own, GameEffectINodeControllableTurnReset.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The unit has ended its turn.
class GameEffectINodeControllableTurnEnd : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableTurnEnd(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
