#pragma once

#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// The first node of a side tree: puts the tree's own object (the side's) in `sharedNodePlayer`
// for the side nodes after it. Never fails.
class ConditionalSetPlayer : public Brasswick::Engine::ConditionalNode {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodePlayer;
};

} // namespace Cindral::Dungeon::AI
