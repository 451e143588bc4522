/*
 * Carries one canticle from the step's construction to Fill, which the base calls once the line
 * exists.
 */
#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Timelines {

// A canticle line; the reward's progress is given but not kept.
class StepUIDungeonEventDialogAddRewardCanticle : public StepUIDungeonEventDialogReward {
public:
    // The cast only silences the unused-parameter warning; two steps with different progress
    // values fill identical lines.
    StepUIDungeonEventDialogAddRewardCanticle(std::shared_ptr<Hub::Canticle> canticle, int progress) : canticle(std::move(canticle)) { static_cast<void>(progress); }
    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Timelines
