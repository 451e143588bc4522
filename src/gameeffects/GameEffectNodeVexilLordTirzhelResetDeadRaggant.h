#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordTirzhel;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Starts the lord Tirzhel's count of dead Raggants again; the units counted stay recorded, so
// none is counted twice.
class GameEffectNodeVexilLordTirzhelResetDeadRaggant : public GameEffectItem<Entities::NodeVexilLordTirzhel*> {
public:
    explicit GameEffectNodeVexilLordTirzhelResetDeadRaggant(Entities::NodeVexilLordTirzhel* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
