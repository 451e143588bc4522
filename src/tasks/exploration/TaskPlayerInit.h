#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class Player;
}
namespace Cindral::Saves {
class SavedNode;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Creates one side of the mission: an object named after the side, in the active scene, whose
// side node names the side; registers it among the mission's sides, initialises the object and,
// when a saved node is given, injects it last. Here: the side's behaviour tree is only noted;
// it comes with the AI work.
class TaskPlayerInit : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskPlayerInit(std::shared_ptr<Entities::Player> player);
    ~TaskPlayerInit() override;

    // The side's saved node to inject, or none for a fresh side.
    TaskPlayerInit& InjectData(std::shared_ptr<Saves::SavedNode> savedNode);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Entities::Player> player;
    std::shared_ptr<Saves::SavedNode> savedNode;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
