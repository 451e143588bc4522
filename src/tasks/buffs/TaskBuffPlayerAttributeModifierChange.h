#pragma once

#include "data/Buff.h"
#include "data/IBuffPlayerAttributeModifier.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/TaskBuffEffect.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

// Adds to or takes from the entity, through the modifier action A, the one attribute modifier of
// any attribute-modifier side buff (its GetAttribute, under the buff's GUID). A side takes
// modifiers too, so this also runs for the side's own copy.
template <class A>
class TaskBuffPlayerAttributeModifierChange : public TaskBuffEffect {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!Usable()) co_return;
        auto* modifier = dynamic_cast<Data::IBuffPlayerAttributeModifier*>(GetBuff().get());
        AddAction(std::make_shared<A>(GetNodeBuffable(), std::vector<std::shared_ptr<Data::Attribute>>{modifier->GetAttribute()}));
    }

protected:
    std::shared_ptr<Data::Buff> Keep(std::shared_ptr<Data::Buff> given) const override
    {
        return dynamic_cast<Data::IBuffPlayerAttributeModifier*>(given.get()) ? given : nullptr;
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
