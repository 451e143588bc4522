#pragma once

#include "blackbox/GameEffectItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets one pool's maximum; the current value is cut to it.
class GameEffectEntityLifeSetMax : public GameEffectItem<Entities::EntityLife*> {
public:
    GameEffectEntityLifeSetMax(Entities::EntityLife* item, Entities::EntityLife::TYPE type, int max);

    void Apply() override;

    Entities::EntityLife::TYPE type;
    int max;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
