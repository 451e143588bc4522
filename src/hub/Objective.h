#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

// One objective of a mission, shown in the objectives panel and tied to the map's events;
// authored inside its mission's definition and found again by its GUID (saved rooms keep only
// that). Here: its identity; its texts, conditions and rewards come with the mission objectives
// work.
class Objective : public Brasswick::Engine::Serializable {
public:
    Brasswick::Engine::Guid guid;
    // Localisation term of the name the objectives panel and the mission detail show.
    std::string objectiveName;

    // The objective's name, translated.
    virtual std::string GetName() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
