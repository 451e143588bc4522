#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Raises the awakening gauge by nb, bounded to 0..35. The gauge plays its rising sound and the
// level slots refresh; a raise that reaches another alarm level first sets the level music to
// the new level and starts it.
class ActionDungeonAwakeIncrease : public Blackbox::Actions::Action {
public:
    explicit ActionDungeonAwakeIncrease(int nb) : nb(nb) {}

    bool IsNewLevel() const { return newLevel; }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    int nb;
    bool newLevel = false;
    int level = 0;
};

} // namespace Cindral::Dungeon::Battle::Actions
