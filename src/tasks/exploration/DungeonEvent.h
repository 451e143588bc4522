#pragma once

#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::Exploration {

// A narrative event the mission places in a room or on a door; compared by identity. Here the
// template of its map marker, its name term and its kind; dialogs come with the events.
class DungeonEvent : public Brasswick::Engine::ContentAsset {
public:
    enum class TYPE : std::int32_t { NONE = 0, DOOR = 1, EMPTY = 2, FIGHT = 3, GENERIC = 4, GLYPH = 5 };

    // Template path of the event node's scene object; an event without one is never placed.
    std::string node;
    std::string infoboxName;  // localisation term
    TYPE type = TYPE::NONE;  // "eventType" in content files
    // The event runs by itself when its marker is reached.
    bool autoExecute = false;

    static bool IsValid(TYPE value) { return value >= TYPE::NONE && value <= TYPE::GLYPH; }

    std::string_view TypeName() const override { return "DungeonEvent"; }
    // Fails reading an unknown type.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
