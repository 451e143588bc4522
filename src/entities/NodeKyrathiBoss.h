#pragma once

#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class KyrathiBoss;

// The node of the rival sect's boss: a playable unit under the kind's own class, with no
// cognition points of its own, and a looping step sound that follows it, made (not started) at
// preparation and stopped (0.3 s) when destroyed.
class NodeKyrathiBoss : public NodeControllableFmodAttachable<NodeControllable>,
                        public virtual INodePlayable,
                        public INodeSetupable<KyrathiBoss> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    static constexpr const char* MOVE_EVENT = "event:/ANIMATIONS_PERSONNAGES/ULVADON/M_Anim_ULVADON_Pas_Loop";
    static constexpr float MOVE_STOP_FADE = 0.3f;

    NodeKyrathiBoss();
    ~NodeKyrathiBoss() override;

    // The record's translated name term.
    std::string GetName() const override { return NodeControllable::GetName(); }

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiBoss* entity) override;

    // The looping step sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;

protected:
    void PrepareKind() override;
    // Leaves the containers, then stops the step sound when there is one.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
