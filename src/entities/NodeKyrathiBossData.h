#pragma once

#include "entities/NodeControllableData.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class KyrathiBoss;
class KyrathiDrudge;

// The saved record of the rival sect's boss: the unit's, the index of its next taunt (0 at
// construction), and the servant entity its reinforcements are made from, taken from the boss's
// entity and saved as a reference to the servant's definition.
class NodeKyrathiBossData : public NodeControllableData {
public:
    // The servant entity of the boss's entity.
    void SetupFrom(const KyrathiBoss& entity);
    // A loaded record without a servant keeps the live one.
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    int tauntIndex = 0;
    std::shared_ptr<KyrathiDrudge> drudgeStaticEntity;
};

} // namespace Cindral::Dungeon::Entities
