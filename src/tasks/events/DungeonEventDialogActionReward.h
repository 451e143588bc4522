#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Brasswick::Libraries {
class UIDungeonLibrary;
}

namespace Cindral::Dungeon::Exploration {

// Base of the reward actions: the sort level (0 unless a kind's constructor sets one; some
// kinds answer a fixed level instead), the multiplier every reward carries and whether it can
// be given now; it shows no quality or multiplier.
class DungeonEventDialogActionReward : public DungeonEventDialogAction {
public:
    int priorityLevel = 0;
    float multiplier = 1.0f;

    int GetPriorityLevel() const override { return priorityLevel; }
    // Whether the reward can be given now; a kind that depends on the squad's state answers.
    virtual bool CanReward() const { return true; }

    // Declares the reward's own fields; kinds call it first.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The mission interface's icon in that slot; empty before that registry wakes.
    static std::string LibraryIcon(std::string Brasswick::Libraries::UIDungeonLibrary::*slot);
};

} // namespace Cindral::Dungeon::Exploration
