/*
 * Carries the lord and no value, so it can switch the activation on but not off. The lord is held
 * by raw pointer and must outlive the effect.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordQuthran;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Wakes the lord Quthran.
class GameEffectNodeVexilLordQuthranActivation : public GameEffectItem<Entities::NodeVexilLordQuthran*> {
public:
    explicit GameEffectNodeVexilLordQuthranActivation(Entities::NodeVexilLordQuthran* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
