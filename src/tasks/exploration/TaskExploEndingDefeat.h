#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The campaign's defeat ending after its final mission is lost: the music fades out, the end of
// the campaign is reported and the loading screen switches to the defeat ending.
class TaskExploEndingDefeat : public Blackbox::Tasks::Task {
public:
    static constexpr const char* ANALYTICS_REASON = "defeat_default";

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
