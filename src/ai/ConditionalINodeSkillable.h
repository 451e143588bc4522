#pragma once

#include "ai/NodeRef.h"
#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::AI {

// A condition about one unit, found as for ActionINodeSkillable. Answers in the update that
// runs it; this base answers whether it found a unit.
class ConditionalINodeSkillable : public Brasswick::Engine::ConditionalNode {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    Entities::INodeSkillable* GetNodeSkillable() const { return nodeSkillable.Get(); }
    // Kept for the tree files that set it; it changes nothing.
    void Debug() const {}

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    NodeRef<Entities::INodeSkillable> nodeSkillable;
    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodeControllable;
    bool debug = false;
};

} // namespace Cindral::Dungeon::AI
