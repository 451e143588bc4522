#pragma once

#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"

#include <set>

namespace Cindral::Dungeon::Interactive {

// The saved state of a cinematic: the GUIDs of the steps already played.
class CinematicData : public Saves::ISavedInjectable {
public:
    std::set<Brasswick::Engine::Guid> cinematicStepDone;

    // A fresh, empty set of played steps.
    void Init() { cinematicStepDone = {}; }
    // The record holds no live links: nothing to hand over.
    void Inject(Saves::ISavedInjectable*, Saves::ISavedInjectable*) override {}
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Interactive
