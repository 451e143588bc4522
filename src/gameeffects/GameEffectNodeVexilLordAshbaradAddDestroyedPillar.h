#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Lists a destroyed pillar for the lord Ashbarad (a pillar may be listed twice).
class GameEffectNodeVexilLordAshbaradAddDestroyedPillar : public GameEffectItem<Entities::NodeVexilLordAshbarad*> {
public:
    GameEffectNodeVexilLordAshbaradAddDestroyedPillar(Entities::NodeVexilLordAshbarad* item,
                                                      Entities::NodeAshbaradPillar* pillar)
        : GameEffectItem(item), pillar(pillar)
    {
    }

    void Apply() override;

    Entities::NodeAshbaradPillar* pillar;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
