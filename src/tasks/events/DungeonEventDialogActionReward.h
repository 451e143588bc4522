#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Brasswick::Libraries {
class UIDungeonLibrary;
}

namespace Cindral::Dungeon::Exploration {

// Base of the reward actions: the sort level (0 unless a kind's constructor sets one; some
// kinds answer a fixed level instead), the multiplier every reward carries and whether it can
// be given now. A kind decides its amount and target when it is asked for its task.
class DungeonEventDialogActionReward : public DungeonEventDialogAction {
public:
    int priorityLevel = 0;
    float multiplier = 1.0f;

    int GetPriorityLevel() const override { return priorityLevel; }
    // Whether the reward can be given now; false makes the runner give another one instead.
    virtual bool CanReward() const = 0;
    // Whether the outcome depends on the reward quality draw, and on the multiplier.
    virtual bool ShowQuality() const { return true; }
    virtual bool ShowMultiplier() const { return true; }
    virtual void AfterMultiplier() {}

    // A new draw of the event reward quality (the campaign's countdown and a spread), at every read.
    static float Quality();
    // lerp(min, max, quality) × multiplier, to the nearest integer with halves to even.
    int AmountFor(int min, int max, float quality) const;
    // Toward zero, held to the int range (NaN gives 0); to the nearest with halves to even, the same.
    static int Truncate(double value);
    static int RoundHalfEven(double value);
    // The amount for a new draw of the quality.
    int DrawAmount(int min, int max) const { return AmountFor(min, max, Quality()); }

    // Declares the reward's own fields; kinds call it first. The multiplier must be a finite
    // number, 0 or more.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The mission interface's icon in that slot; empty before that registry wakes.
    static std::string LibraryIcon(std::string Brasswick::Libraries::UIDungeonLibrary::*slot);
};

} // namespace Cindral::Dungeon::Exploration
