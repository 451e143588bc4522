#pragma once

#include "ai/ActionTask.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::AI {

// An action of the swarm unit on the object `sharedMiteSelected` holds; without one (empty
// variable, object gone, no swarm there) the pre-checks fail, with one warning per run.
class ActionNodeMites : public ActionTask {
public:
    ActionNodeMites();
    ~ActionNodeMites() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    Entities::NodeMites* GetNodeMite() const { return nodeMite.Get(); }

protected:
    void OnStart() override;
    bool IsFailure() override { return !nodeMite; }

    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedMiteSelected;
    Brasswick::Engine::ObjectRef<Entities::NodeMites> nodeMite;
};

} // namespace Cindral::Dungeon::AI
