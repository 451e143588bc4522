#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilSpindrelScythid;

// The node of the enemy's Spindrel scythid: a construct under the kind's own class, with no
// cognition points of its own, collecting them as the enemy does, with a sound side that
// follows it.
// Its looping move sound, made (not started) at preparation, stops (0.3 s) when it is destroyed.
class NodeVexilSpindrelScythid : public NodeControllableFmodAttachable<NodeControllable>,
                                 public NodeHackerEnemy,
                                 public INodeSetupable<VexilSpindrelScythid> {
public:
    static constexpr const char* MOVE_EVENT = "event:/ANIMATIONS_PERSONNAGES/SCYTHID/M_Anim_SCYTHID_Pas";
    static constexpr float STOP_FADE = 0.3f;

    NodeVexilSpindrelScythid();
    ~NodeVexilSpindrelScythid() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelScythid* entity) override;

    // The looping move sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;

protected:
    void PrepareKind() override;
    // Leaves the containers, then stops the move sound (0.3 s) when there is one.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
