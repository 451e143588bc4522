#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/NodeData.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Entities {

class IEntity;
class Throne;

// A throne's record: beside its place, the unique id of the boss lord seated on it (empty
// while no lord is seated), the automatic-execution settings of its entity and how many times it
// has executed.
class NodeThroneData : public NodeData, public AutoExecuteSettings {
public:
    Brasswick::Engine::Guid lordGuid;
    int currentExecution = 0;
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its settings; null changes nothing.
    void Setup(Throne* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
