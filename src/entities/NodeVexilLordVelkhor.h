#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeHackerEnemy.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Entities {

class VexilLordVelkhor;

// The enemy overlord Velkhor's node: a unit that yields cognition points and collects them as the
// enemy does, and plays twice in every full turn, at the fixed initiatives -1000 and +1000. It
// carries the fourth lord's position fields, which nothing reads for it.
class NodeVexilLordVelkhor : public NodeControllableCollectable,
                             public NodeHackerEnemy,
                             public INodeSetupable<VexilLordVelkhor> {
public:
    NodeVexilLordVelkhor();

    static constexpr int FIRST_INITIATIVE = -1000;
    static constexpr int SECOND_INITIATIVE = 1000;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordVelkhor* entity) override;

    // Two new entries on every walk: initiative -1000, then +1000, whatever its initiative attribute.
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override;

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> appearPositions;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> basePosition;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
