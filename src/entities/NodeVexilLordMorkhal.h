#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilLordMorkhal;

// The enemy lord Morkhal's node: a unit that yields cognition points and collects them as the
// enemy does, with a looping move sound that follows it, made (not started) at preparation and
// stopped (0.3 s) when destroyed.
class NodeVexilLordMorkhal : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                             public NodeHackerEnemy,
                             public INodeSetupable<VexilLordMorkhal> {
public:
    static constexpr const char* MOVE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/RAVAGER_et_RAVAGER_HEAVY/M_Anim_RAVAGER_et_RAVAGER_HEAVY_Pas";
    static constexpr float MOVE_STOP_FADE = 0.3f;

    NodeVexilLordMorkhal();
    ~NodeVexilLordMorkhal() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordMorkhal* entity) override;

    // The looping move sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;

protected:
    void PrepareKind() override;
    // Leaves the containers, then stops the move sound when there is one.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
