#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class BuffRaggantBleedingTarget;
class BuffRaggantMovement;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INode;
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// The Raggants' hunt after a hit, a death, a spawn or a revival. A normal hit on a Raggant by one
// of the player's units makes that unit the hunt's one target: the old mark comes off, the unit
// gets the bleeding mark, every living Raggant the movement buff, and the side records the unit
// as the target when the timeline reaches that point. The unit already hunted changes nothing
// unless forced (a Raggant revived or spawned joins the hunt). Without a source the target has
// died: the hunt ends when it was the hunted unit. Runs at once.
class TaskRaggantBleedingTargetRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskRaggantBleedingTargetRefresh(Entities::INode* source, Entities::INodeDestroyable* target, bool forceRefresh)
        : source(source), target(target), forceRefresh(forceRefresh)
    {
    }

    Entities::INode* GetSource() const { return source; }
    Entities::INodeDestroyable* GetTarget() const { return target; }
    bool GetForceRefresh() const { return forceRefresh; }

    // The entity configuration's templates; null (with a warning) when the configuration lacks them.
    static std::shared_ptr<Data::BuffRaggantBleedingTarget> GetBuff();
    static std::shared_ptr<Data::BuffRaggantMovement> GetBuffMovement();
    // Every active, living unit hostile to the player's side whose kind is exactly the Raggant,
    // in registry order.
    static std::vector<Entities::INodeControllable*> GetRaggants();
    // Whether the unit's kind is exactly the Raggant.
    static bool IsRaggant(Entities::INode* node);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine DeadTarget();

    Entities::INode* source = nullptr;
    Entities::INodeDestroyable* target = nullptr;
    bool forceRefresh = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
