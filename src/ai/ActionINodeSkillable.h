#pragma once

#include "ai/ActionTask.h"
#include "ai/NodeRef.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::AI {

// An action of one unit: the unit on the tree's object, or the one `sharedNodeControllable`
// names when the tree runs on a side's object. Without a unit the pre-checks fail.
class ActionINodeSkillable : public ActionTask {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    Entities::INodeSkillable* GetNodeSkillable() const { return nodeSkillable.Get(); }

protected:
    void OnStart() override;
    bool IsFailure() override { return !nodeSkillable; }

    NodeRef<Entities::INodeSkillable> nodeSkillable;
    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodeControllable;
};

} // namespace Cindral::Dungeon::AI
