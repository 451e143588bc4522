#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Lowers the awakening gauge by nb, never below 0; the level slots refresh and the gauge plays
// its falling sound. Never a level sound.
class ActionDungeonAwakeDecrease : public Blackbox::Actions::Action {
public:
    explicit ActionDungeonAwakeDecrease(int nb) : nb(nb) {}

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    int nb;
};

} // namespace Cindral::Dungeon::Battle::Actions
