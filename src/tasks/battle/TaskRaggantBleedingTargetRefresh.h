#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// The move of the Raggants' bleeding mark after a hit, a death, a spawn or a revival. In its
// least form: it notes the call ("TaskRaggantBleedingTargetRefresh <source> <target> <forced>",
// "none" for a missing unit) and moves no mark.
class TaskRaggantBleedingTargetRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskRaggantBleedingTargetRefresh(Entities::INode* source, Entities::INodeDestroyable* target, bool forceRefresh)
        : source(source), target(target), forceRefresh(forceRefresh)
    {
    }

    Entities::INode* GetSource() const { return source; }
    Entities::INodeDestroyable* GetTarget() const { return target; }
    bool GetForceRefresh() const { return forceRefresh; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INode* source = nullptr;
    Entities::INodeDestroyable* target = nullptr;
    bool forceRefresh = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
