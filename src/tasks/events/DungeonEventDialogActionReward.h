#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// Base of the reward actions. Here: the multiplier every reward carries and whether it can be
// given now; the quality and multiplier displays come with the event rewards.
class DungeonEventDialogActionReward : public DungeonEventDialogAction {
public:
    float multiplier = 1.0f;

    // Whether the reward can be given now; a kind that depends on the squad's state answers.
    virtual bool CanReward() const { return true; }

    // Declares the reward's own fields; kinds call it first.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
