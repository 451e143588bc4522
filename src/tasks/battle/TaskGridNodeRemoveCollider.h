#pragma once

#include "blackbox/Task.h"
#include "platform/render/Bounds.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class Collider;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
class GridManager;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Removes a blocking collider from a battle room: its object is destroyed, a frame is let pass so
// the physics world forgets it, then every cell of every grid of the room under the collider's
// bounds has its neighbour links rebuilt (its neighbours' too). A collider already gone does
// nothing.
class TaskGridNodeRemoveCollider : public Blackbox::Tasks::Task {
public:
    explicit TaskGridNodeRemoveCollider(Brasswick::Engine::Collider* collider);

    // The cells of the grids whose centres lie under the bounds (seen from above), grid by grid.
    static std::vector<Grids::GridNode*> GetGridNodesUnder(const Grids::GridManager& grids, const Brasswick::Engine::Bounds& bounds);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Collider> collider;
};

} // namespace Cindral::Dungeon::Battle::Tasks
