#pragma once

#include "entities/NodeMapObject.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class VexilProps;
class NodeVexilPropsData;

// A destroyable prop of the enemy faction placed in a battle room, in its least form. Here: a
// map object beside its Node, saved with the battle (its record, then the Node's); its life,
// scanning and destruction come with the interactive objects work.
class NodeVexilProps : public NodeMapObject<NodeVexilProps, NodeVexilPropsData, VexilProps> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* nodeName = "NodeVexilProps";

    // The points from which a commander scans the prop, in the room's order.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> hackPositions;
    // The scan marks on the walkable cells of those points, owned by the move preview that
    // shows them.
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>> vfxHackGridNode;

    NodeVexilProps();
    ~NodeVexilProps() override;

    std::shared_ptr<NodeVexilPropsData> GetNodeVexilPropsData() const { return data; }

    // Its own death and disintegration (ActionNodeVexilPropsKilled, ActionNodeVexilPropsDisintegrate),
    // asked for by name until the object is a destroyable.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill();
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate();

    // The node's registry entries, then the props and the saved entities: joined when
    // initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;
};

} // namespace Cindral::Dungeon::Entities
