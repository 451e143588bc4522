#pragma once

#include "ai/ActionTask.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
class Player;
}

namespace Cindral::Dungeon::AI {

// An action of the side of a side tree (see ActingSide); without the side the pre-checks fail.
class ActionPlayer : public ActionTask {
public:
    ActionPlayer();
    ~ActionPlayer() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    const std::shared_ptr<Entities::Player>& GetPlayer() const { return player; }

protected:
    void OnStart() override;
    bool IsFailure() override { return !player; }

    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodePlayer;
    // Declared for the side's node; never set.
    Brasswick::Engine::ObjectRef<Entities::NodePlayer> nodePlayer;
    std::shared_ptr<Entities::Player> player;
};

} // namespace Cindral::Dungeon::AI
