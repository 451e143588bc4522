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

// The star-god boss's moving fireball: a small unit under the kind's own class that yields no
// cognition points, with a sound side that follows it. Its looping presence sound is made at
// preparation, plays from its initialisation and stops (0.3 s) when it is destroyed.
class NodeVexilOrrivaxFireballMoveable : public NodeControllableFmodAttachable<NodeControllable>,
                                         public INodeSetupable<VexilOrrivaxFireballMoveable> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* PRESENCE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Loop_presence";
    static constexpr float PRESENCE_START_FADE = 1.0f;
    static constexpr float PRESENCE_STOP_FADE = 0.3f;

    NodeVexilOrrivaxFireballMoveable();
    ~NodeVexilOrrivaxFireballMoveable() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilOrrivaxFireballMoveable* entity) override;

    // Its looping presence sound: made at preparation, started (1 s fade) at initialisation; an
    // empty wrapper, silent, before preparation.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

protected:
    void PrepareKind() override;
    // The record's initialisation, then the presence loop fades in over 1 s.
    void InitializeKind() override;
    // Leaves the containers, then stops the presence loop (0.3 s).
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
