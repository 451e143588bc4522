#pragma once

#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "tasks/buffs/TaskBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Changes one life maximum of a destroyable entity by the amount the buff T holds in `amount`,
// through the life-maximum action A (an add heals by the same amount, a remove does not take the
// healing back). An entity that is not destroyable, as a side, is left alone.
template <class T, class A, int T::*amount>
class TaskBuffLifeMax : public TaskBuff<T> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!this->Usable()) co_return;
        auto* unit = dynamic_cast<Entities::INodeDestroyable*>(this->GetNodeBuffable());
        if (!unit) co_return;
        this->AddAction(std::make_shared<A>(unit, (*this->GetTypedBuff()).*amount));
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
