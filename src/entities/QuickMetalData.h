#pragma once

#include "saves/ISavedInjectable.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {

// A quick-metal block's saved record: where the block stood when the room was prepared and the
// height it stands at now (0: flush with the floor).
class QuickMetalData : public Saves::ISavedInjectable {
public:
    glm::vec3 Position{0.0f};
    float height = 0.0f;

    // Nothing is kept at run time beside the saved values.
    void Inject(Saves::ISavedInjectable*, Saves::ISavedInjectable*) override {}
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
