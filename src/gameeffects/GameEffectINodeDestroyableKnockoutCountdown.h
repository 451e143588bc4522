#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The turns left before a knocked-out unit revives.
class GameEffectINodeDestroyableKnockoutCountdown : public GameEffectItem<Entities::INodeDestroyable*> {
public:
    GameEffectINodeDestroyableKnockoutCountdown(Entities::INodeDestroyable* item, int value);

    void Apply() override;

    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
