#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeDestroyable;
class INodeHacker;
class INodeTacticalPointCollectable;
class Node;
class NodeOrbdrone;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridPath;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The base of the drone's skill executions: the use is paid first, then the drone the skill's
// item links is resolved. It holds the pieces of a flight both executions share: its start (the
// drone stops following and its move sound starts), its end (the drone attaches itself, the
// caller's work runs at the node, the owner's state is refreshed) and the cognition collected.
class TaskSkillOrbdroneExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using CustomRoutine = std::function<Brasswick::Engine::Routine()>;

    TaskSkillOrbdroneExecute() = default;
    TaskSkillOrbdroneExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    // The payment, then the drone. A skill whose item links no drone ends unpaid.
    Brasswick::Engine::Routine Execute() override;

    // The skill's item, its drone record and the drone it links.
    void SetOrbDrone();
    // The one error of a drone skill whose item links no drone, naming skill and item.
    static void ReportNoDrone(const Data::ISkill* skill, const Data::IEquipment* equipment);

    Entities::INodeHacker* orbdrone = nullptr;
    Data::IEquipment* equipmentOrbdrone = nullptr;
    Entities::NodeOrbdrone* nodeOrbdrone = nullptr;

protected:
    // The node's capabilities beside its Node, and the owner as buffable.
    void ResolveFollow(Entities::Node* follow);
    // The drone's height now, once it has stopped following; the move began with its sound.
    Brasswick::Engine::Routine BeginFlight(float& offsetY);
    // The move ended and the timeline emptied, the drone attached to the node with the work
    // there, and the owner refreshed with the drone in its new place.
    // Taken by reference so a caller's co_yield makes no temporary.
    Brasswick::Engine::Routine EndFlight(Entities::Node* node, const CustomRoutine& work);
    // The drone's own movement speed.
    float OwnSpeed() const;
    // 1, or the whole source with the owner's extraction buff, within the gauge's free room.
    int CollectAmount() const;
    // The amount collected by the drone from the source, the scan sound first when asked;
    // nothing when the source cannot be collected or nothing fits.
    Brasswick::Engine::Routine Collect(bool withSound);
    void PlayScanSound();

    Entities::INodeDestroyable* nodeDestroyable = nullptr;
    Entities::INodeTacticalPointCollectable* nodeCollectable = nullptr;
    Entities::INodeBuffable* itemNodeBuffable = nullptr;
    bool resolved = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
