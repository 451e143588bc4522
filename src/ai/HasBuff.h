#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/NodeRef.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

// Whether the unit carries a buff of kind T (lacks one, with `hasNot`). A unit that carries no
// buffs passes either way: nothing on it says otherwise.
template <class T>
class HasBuff : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        hasNot = fields.Fields().GetBool("hasNot", hasNot);
    }

    bool hasNot = false;

protected:
    void OnStart() override
    {
        ConditionalINodeSkillable::OnStart();
        nodeBuffable = NodeRef<Entities::INodeBuffable>(dynamic_cast<Entities::INodeBuffable*>(nodeSkillable.Get()));
    }
    Brasswick::Engine::TaskStatus OnUpdate() override
    {
        using Brasswick::Engine::TaskStatus;
        Entities::INodeBuffable* unit = nodeBuffable.Get();
        if (!unit) return TaskStatus::Success;
        const Data::BuffContainer* buffs = unit->FindBuffs();
        const bool holds = buffs && buffs->template Has<T>();
        return holds != hasNot ? TaskStatus::Success : TaskStatus::Failure;
    }

    NodeRef<Entities::INodeBuffable> nodeBuffable;
};

} // namespace Cindral::Dungeon::AI
