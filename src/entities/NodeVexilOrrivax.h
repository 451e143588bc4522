#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilOrrivax;

// The star-god boss's node, in its least form. Here: a unit that yields cognition points, collects
// them as the enemy does, has a sound side that follows it and can only be destroyed once
// activated.
class NodeVexilOrrivax : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public NodeHackerEnemy,
                         public INodeSetupable<VexilOrrivax> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilOrrivax();
    ~NodeVexilOrrivax() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilOrrivax* entity) override;
    // Active and activated.
    bool IsDestroyable() const override;

    // Its looping presence sound; empty until the boss's sounds are made.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;
    // The object holding its surrounding effects, shrunk away at its death; none until the
    // boss's model sets it.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxContainer;
    // The world positions of the cells the boss may move to (its move markers).
    std::vector<glm::vec3> movePositionTiles;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
