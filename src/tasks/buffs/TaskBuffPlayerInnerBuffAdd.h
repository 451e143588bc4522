#pragma once

#include "actions/ActionINodeBuffableAdd.h"
#include "tasks/buffs/TaskBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the entity a fresh inner buff of the side buff T (its GetBuff: permanent, under the side
// buff's `buffGuidAdded`) through the add action alone, so the inner buff meets no chance, no
// target rule and no singleton rule, and runs no effect of its own.
template <class T>
class TaskBuffPlayerInnerBuffAdd : public TaskBuff<T> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!this->Usable()) co_return;
        this->AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(this->GetNodeBuffable(), this->GetTypedBuff()->GetBuff()));
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
