#pragma once

#include "saves/ISavedInjectable.h"

namespace Cindral::Dungeon::Entities {

// The saved state of an enemy prop: whether a commander has scanned it, and whether it is out
// of play (on a platform that has not emerged yet). No run-time links to carry over.
class NodeVexilPropsData : public Saves::ISavedInjectable {
public:
    bool isScanned = false;
    bool isDisable = false;

    void Inject(Saves::ISavedInjectable* /*old*/, Saves::ISavedInjectable* /*loaded*/) override {}
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
