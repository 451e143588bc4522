#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordTirzhel;
class NodeVexilRaggant;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts a dead Raggant for the lord Tirzhel, once per unit ever.
class GameEffectNodeVexilLordTirzhelSetDeadRaggant : public GameEffectItem<Entities::NodeVexilLordTirzhel*> {
public:
    GameEffectNodeVexilLordTirzhelSetDeadRaggant(Entities::NodeVexilLordTirzhel* item,
                                                 Entities::NodeVexilRaggant* raggant)
        : GameEffectItem(item), raggant(raggant)
    {
    }

    void Apply() override;

    Entities::NodeVexilRaggant* raggant;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
