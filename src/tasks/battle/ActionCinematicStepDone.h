#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Interactive {
class Cinematic;
class CinematicStep;
}

namespace Cindral::Dungeon::Battle::Actions {

// Counts a cinematic step as played: its GUID joins the cinematic's saved record at once, so
// the step never plays again in the mission. Queues no steps.
class ActionCinematicStepDone : public Blackbox::Actions::ActionItem<Interactive::Cinematic*> {
public:
    ActionCinematicStepDone(Interactive::Cinematic* cinematic, std::shared_ptr<Interactive::CinematicStep> step);
    ~ActionCinematicStepDone() override;

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Interactive::CinematicStep> step;
};

} // namespace Cindral::Dungeon::Battle::Actions
