#pragma once

#include "platform/behaviour/ActionNode.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Writes a whole number drawn uniformly from minIncluded to maxIncluded, both included, into
// the tree's int `variable`; succeeds in the same update.
class ActionSetRandomInt : public Brasswick::Engine::ActionNode {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

private:
    std::shared_ptr<Brasswick::Engine::SharedInt> variable;
    int minIncluded = 0;
    int maxIncluded = 0;
};

} // namespace Cindral::Dungeon::AI
