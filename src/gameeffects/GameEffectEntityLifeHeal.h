#pragma once

#include "blackbox/GameEffectItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds `heal` to one pool, up to its maximum.
class GameEffectEntityLifeHeal : public GameEffectItem<Entities::EntityLife*> {
public:
    GameEffectEntityLifeHeal(Entities::EntityLife* item, Entities::EntityLife::TYPE type, int heal);

    void Apply() override;

    Entities::EntityLife::TYPE type;
    int heal;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
