#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Starts the mission's ambience over kFadeIn: the mission's tileset (SETHNAR without a mission),
// the last mission's variant when the mission is the story's Orrivax mission. Silent without a
// mission sound library.
class TaskExploStartAmbiance : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    static constexpr float kFadeIn = 2.0f;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
