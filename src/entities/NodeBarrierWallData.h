#pragma once

#include "saves/ISavedInjectable.h"

#include <cstdint>
#include <optional>

namespace Cindral::Dungeon::Entities {

// The saved state of a barrier wall, the same as a laser barrier's: whether it is on, whether
// it switches by itself, and the turn it was last switched on (none before the first time).
// No run-time links to carry over.
class NodeBarrierWallData : public Saves::ISavedInjectable {
public:
    bool isEnable = false;
    bool autoExecute = false;
    std::optional<std::int32_t> nbTurnWhenLastEnable;

    void Inject(Saves::ISavedInjectable* /*old*/, Saves::ISavedInjectable* /*loaded*/) override {}
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
