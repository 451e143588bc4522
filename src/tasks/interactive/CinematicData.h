#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <set>

namespace Cindral::Dungeon::Interactive {

// The saved state of a cinematic: the GUIDs of the steps already played.
class CinematicData : public Brasswick::Engine::Serializable {
public:
    std::set<Brasswick::Engine::Guid> cinematicStepDone;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Interactive
