#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Whether the unit takes part in the battle.
class GameEffectINodeControllableActiveSet : public GameEffectItem<Entities::INodeControllable*> {
public:
    GameEffectINodeControllableActiveSet(Entities::INodeControllable* item, bool active);

    void Apply() override;

    bool active;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
