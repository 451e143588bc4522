#pragma once

#include "platform/behaviour/ActionNode.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Writes `value` into the tree's bool `variable`; succeeds in the same update.
class ActionSetBool : public Brasswick::Engine::ActionNode {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

private:
    std::shared_ptr<Brasswick::Engine::SharedBool> variable;
    bool value = false;
};

} // namespace Cindral::Dungeon::AI
