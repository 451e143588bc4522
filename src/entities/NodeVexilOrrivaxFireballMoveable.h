#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilOrrivaxFireballMoveable;

// The star-god boss's moving fireball's node, in its least form. Here: a unit under the kind's own
// class (it yields no cognition points), with a sound side that follows it.
class NodeVexilOrrivaxFireballMoveable : public NodeControllableFmodAttachable<NodeControllable>,
                                         public INodeSetupable<VexilOrrivaxFireballMoveable> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilOrrivaxFireballMoveable();
    ~NodeVexilOrrivaxFireballMoveable() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilOrrivaxFireballMoveable* entity) override;

    // Its looping presence sound; empty until the boss's sounds are made.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
