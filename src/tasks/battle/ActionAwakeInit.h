#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Gives the awakening gauge its starting value, stored as given (later raises and falls bound
// it). Queues no steps.
class ActionAwakeInit : public Blackbox::Actions::Action {
public:
    explicit ActionAwakeInit(int awakeLevel) : awakeLevel(awakeLevel) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int awakeLevel;
};

} // namespace Cindral::Dungeon::Battle::Actions
