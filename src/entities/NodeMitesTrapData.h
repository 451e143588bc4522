#pragma once

#include "entities/NodeData.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class MitesTrap;

// A swarm trap's record: beside its place, the authored fields of its entity.
class NodeMitesTrapData : public NodeData {
public:
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    std::vector<int> autoExecuteAtFullTurns;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    // Run-time.
    IEntity* entity = nullptr;

    // Runs the entity's one-time setup, then copies its authored fields; null changes nothing.
    void Setup(MitesTrap* value);
    // The place's take-over, and the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
