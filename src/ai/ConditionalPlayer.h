#pragma once

#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
class Player;
}

namespace Cindral::Dungeon::AI {

// A condition about the side of a side tree (see ActingSide). This base answers whether it
// found the side.
class ConditionalPlayer : public Brasswick::Engine::ConditionalNode {
public:
    ConditionalPlayer();
    ~ConditionalPlayer() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    const std::shared_ptr<Entities::Player>& GetPlayer() const { return player; }

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodePlayer;
    // Declared for the side's node; never set.
    Brasswick::Engine::ObjectRef<Entities::NodePlayer> nodePlayer;
    std::shared_ptr<Entities::Player> player;
};

} // namespace Cindral::Dungeon::AI
