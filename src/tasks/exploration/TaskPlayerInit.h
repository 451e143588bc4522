#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class Player;
}
namespace Cindral::Saves {
class SavedNode;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Creates one side of the mission: an object named after the side, in the active scene, with
// its node, battle HUD and side node naming the side; registers it among the mission's sides,
// initialises the object and, when a saved node is given, injects it last. A side whose
// definition names a behaviour tree gets a tree component running a fresh instance of it, kept
// in the side's behaviorTree; it stays idle until the side's turn logic enables it.
class TaskPlayerInit : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskPlayerInit(std::shared_ptr<Entities::Player> player);
    ~TaskPlayerInit() override;

    // The side's saved node to inject, or none for a fresh side.
    TaskPlayerInit& InjectData(std::shared_ptr<Saves::SavedNode> savedNode);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The side's object once the task has made it; none before, or when it could not be made.
    Brasswick::Engine::GameObject* GetGoPlayer() const { return goPlayer.Get(); }

private:
    void AddBehaviourTree(Brasswick::Engine::GameObject& object);

    std::shared_ptr<Entities::Player> player;
    std::shared_ptr<Saves::SavedNode> savedNode;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> goPlayer;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
