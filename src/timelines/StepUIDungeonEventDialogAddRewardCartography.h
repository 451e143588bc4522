/*
 * Carries the reveal kind of a map reward from construction to the Fill call on the new line.
 */
#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"
#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Timelines {

// A map reveal line.
class StepUIDungeonEventDialogAddRewardCartography : public StepUIDungeonEventDialogReward {
public:
    explicit StepUIDungeonEventDialogAddRewardCartography(Exploration::DungeonEventDialogAction::ROOMTILE_REVEAL reveal) : reveal(reveal) {}
    Exploration::DungeonEventDialogAction::ROOMTILE_REVEAL GetReveal() const { return reveal; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    // A type nested in DungeonEventDialogAction, so that class must be included, not just
    // forward-declared.
    Exploration::DungeonEventDialogAction::ROOMTILE_REVEAL reveal;
};

} // namespace Cindral::Dungeon::Timelines
