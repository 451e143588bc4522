#pragma once

#include "entities/NodeData.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Entities {

// A throne's record: beside its place, the unique id of the boss lord seated on it (empty
// while no lord is seated).
class NodeThroneData : public NodeData {
public:
    Brasswick::Engine::Guid lordGuid;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
