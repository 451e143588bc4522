#pragma once

#include "platform/scene/ObjectRef.h"
#include "tasks/attacks/TaskSkillOrbdroneExecute.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

// The drone's attach flight: it flies the aimed path in about 1.5 s (or at its own speed when
// faster), attaches itself to the node, scans and collects there, and after an enemy or a
// cognition source flies back to the node it followed before. The camera then returns to the
// commander.
class TaskSkillOrbdroneAttachExecute : public TaskSkillOrbdroneExecute {
public:
    // The longest a flight takes; a shorter path is flown at the drone's own speed.
    static constexpr float kFlightSeconds = 1.5f;

    TaskSkillOrbdroneAttachExecute() = default;
    TaskSkillOrbdroneAttachExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillOrbdroneExecute(owner, skill) {}
    TaskSkillOrbdroneAttachExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, std::shared_ptr<Grids::GridPath> gridPath,
                                   Entities::Node* follow);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // One flight over the path, ending with the drone attached to the node. Taken by reference so
    // a caller's co_yield makes no temporary; the caller's values outlive the flight it waits on.
    Brasswick::Engine::Routine Go(const std::shared_ptr<Grids::GridPath>& flight, Entities::Node* node, const CustomRoutine& work);
    Brasswick::Engine::Routine GoBack();
    // An enemy (another side than the player's) or a cognition source calls the drone back.
    bool CanGoBack() const;
    Brasswick::Engine::Routine CustomBehaviour();
    Brasswick::Engine::Routine RevealLife();

    // The flight speed over a path of that length for a drone of that own speed.
    static float FlightSpeed(float length, float ownSpeed);

    std::shared_ptr<Grids::GridPath> gridPath;
    Brasswick::Engine::ObjectRef<Entities::Node> follow;
    Brasswick::Engine::ObjectRef<Entities::Node> previousFollow;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
