#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilSpindrelRevenant;

// The node of the enemy's Spindrel revenant: a unit that yields cognition points once dead, with a
// sound side that follows it, under the kind's own class.
class NodeVexilSpindrelRevenant : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                                  public INodeSetupable<VexilSpindrelRevenant> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilSpindrelRevenant();
    ~NodeVexilSpindrelRevenant() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelRevenant* entity) override;

    // Its looping presence sound, played again when it stands up; empty until the kind's
    // sounds are made.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
