#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/NodeData.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class MitesTrap;

// A swarm trap's record: beside its place, the automatic-execution settings of its entity.
class NodeMitesTrapData : public NodeData, public AutoExecuteAtTurnsSettings {
public:
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its settings; null changes nothing.
    void Setup(MitesTrap* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
