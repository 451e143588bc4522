#pragma once

#include "blackbox/GameEffectItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes `damage` off one pool, exactly as a damage does; the name tells the armour-breaking
// hits apart.
class GameEffectEntityLifeDestroyArmor : public GameEffectItem<Entities::EntityLife*> {
public:
    GameEffectEntityLifeDestroyArmor(Entities::EntityLife* item, Entities::EntityLife::TYPE type, int damage);

    void Apply() override;

    Entities::EntityLife::TYPE type;
    int damage;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
