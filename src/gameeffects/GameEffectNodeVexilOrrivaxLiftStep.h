/*
 * Pairs a raw boss pointer with a step number, both fixed when the effect is built.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the star-god boss's lift step.
class GameEffectNodeVexilOrrivaxLiftStep : public GameEffectItem<Entities::NodeVexilOrrivax*> {
public:
    GameEffectNodeVexilOrrivaxLiftStep(Entities::NodeVexilOrrivax* item, int liftStep) : GameEffectItem(item), liftStep(liftStep) {}

    void Apply() override;

private:
    // An absolute step, stored as given with no range check.
    int liftStep;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
