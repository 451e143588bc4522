#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

#include <memory>
#include <vector>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilRavager;

// The node of the enemy's gun platform: a unit that yields cognition points once dead, with a sound side
// that follows it. It plays twice in every full turn, at the fixed initiatives -1000 and +1000, and
// carries a looping move sound, made (not started) at preparation and stopped (0.3 s) when destroyed.
class NodeVexilRavager : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public INodeSetupable<VexilRavager> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* MOVE_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/RAVAGER_et_RAVAGER_HEAVY/M_Anim_RAVAGER_et_RAVAGER_HEAVY_Pas";
    static constexpr float MOVE_STOP_FADE = 0.3f;
    static constexpr int FIRST_INITIATIVE = -1000;
    static constexpr int SECOND_INITIATIVE = 1000;

    NodeVexilRavager();
    ~NodeVexilRavager() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilRavager* entity) override;

    // Two new entries on every walk: initiative -1000, then +1000, whatever its initiative attribute.
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override;

    // The looping move sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;

protected:
    void PrepareKind() override;
    // Leaves the containers, then stops the move sound when there is one.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
