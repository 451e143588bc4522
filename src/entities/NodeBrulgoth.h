#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeControllableTroop.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class Brulgoth;

// The node of the Brulgoth troop, the heavy tracked servant: a troop under the kind's own class
// (metallic, aimed at and searched from its template's points by its row), with a looping move
// sound that follows its body. Its move actions start the loop (0.5 s fade-in) and stop it
// (0.3 s fade-out); so does its destruction.
class NodeBrulgoth : public NodeControllableFmodAttachable<NodeControllableTroop>,
                     public INodeSetupable<Brulgoth> {
public:
    static constexpr const char* MOVE_EVENT = "event:/ANIMATIONS_PERSONNAGES/BRULGOTH/M_Anim_BRULGOTH_Pas";
    static constexpr float MOVE_START_FADE = 0.5f;
    static constexpr float MOVE_STOP_FADE = 0.3f;

    NodeBrulgoth();
    ~NodeBrulgoth() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(Brulgoth* entity) override;

    // The looping move sound, made (not started) at preparation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;

protected:
    void PrepareKind() override;
    // Leaves the containers, then stops the move sound when there is one.
    void OnDestroy() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
