/*
 * Declares a one-way mark: the constructor takes no value, so this effect can set the scan flag
 * but not clear it.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the enemy prop as scanned.
class GameEffectNodeVexilPropsScan : public GameEffectItem<Entities::NodeVexilProps*> {
public:
    explicit GameEffectNodeVexilPropsScan(Entities::NodeVexilProps* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
