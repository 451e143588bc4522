/*
 * Carries one blueprint from the step's construction to Fill, which the base calls once the line
 * exists.
 */
#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Timelines {

// A blueprint line.
class StepUIDungeonEventDialogAddRewardBlueprint : public StepUIDungeonEventDialogReward {
public:
    explicit StepUIDungeonEventDialogAddRewardBlueprint(std::shared_ptr<Hub::Blueprint> blueprint) : blueprint(std::move(blueprint)) {}
    const std::shared_ptr<Hub::Blueprint>& GetBlueprint() const { return blueprint; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    // Shared ownership keeps the blueprint alive while the step waits to run.
    std::shared_ptr<Hub::Blueprint> blueprint;
};

} // namespace Cindral::Dungeon::Timelines
