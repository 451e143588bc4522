#pragma once

#include "blackbox/GameEffectItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes `damage` off one pool, which stays within 0 and its maximum.
class GameEffectEntityLifeDamage : public GameEffectItem<Entities::EntityLife*> {
public:
    GameEffectEntityLifeDamage(Entities::EntityLife* item, Entities::EntityLife::TYPE type, int damage);

    void Apply() override;

    Entities::EntityLife::TYPE type;
    int damage;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
