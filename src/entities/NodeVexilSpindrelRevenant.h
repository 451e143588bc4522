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
// Its looping move and presence sounds are made at preparation; the presence plays from its
// initialisation, and both stop (0.3 s) when it is destroyed.
class NodeVexilSpindrelRevenant : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                                  public INodeSetupable<VexilSpindrelRevenant> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* MOVE_EVENT = "event:/ANIMATIONS_PERSONNAGES/SPINDREL_REVENANT/M_Anim_SPINDREL_REVENANT_Pas";
    static constexpr const char* PRESENCE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/SPINDREL_REVENANT/M_Anim_SPINDREL_REVENANT_Presence";
    static constexpr float PRESENCE_START_FADE = 1.0f;
    static constexpr float STOP_FADE = 0.3f;

    NodeVexilSpindrelRevenant();
    ~NodeVexilSpindrelRevenant() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelRevenant* entity) override;

    // The looping move sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;
    // Its looping presence sound: made at preparation (after the move sound), started (1 s fade)
    // at initialisation and again when it stands up; an empty wrapper, silent, before preparation.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxPresenceEvent;

protected:
    void PrepareKind() override;
    // The record's initialisation, then the presence loop fades in over 1 s.
    void InitializeKind() override;
    // Leaves the containers, then stops the move loop and the presence loop (0.3 s each).
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
