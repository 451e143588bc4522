#pragma once

#include "saves/UniqueObjectClass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogChoice;
class DungeonEventDialogDescription;
class DungeonEventDialogInfo;

// One page of an event's dialog: its id within the event, its text lines and the choices it
// offers. Its GUID is what a saved event node keeps to find its current page again.
class DungeonEventDialog : public Saves::UniqueObjectClass<DungeonEventDialog> {
public:
    enum class ID : std::int32_t { START = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8 };

    DungeonEventDialog();
    ~DungeonEventDialog() override;

    ID id = ID::START;
    std::vector<std::shared_ptr<DungeonEventDialogDescription>> descriptions;
    std::vector<std::shared_ptr<DungeonEventDialogChoice>> choices;

    static bool IsValid(ID value) { return value >= ID::START && value <= ID::H; }

    // The page as shown for that placed event. A glyph event's start page offers one choice per
    // glyph placed with it instead of its own; a choice is active unless the can-execute task
    // of one of its actions says no.
    std::shared_ptr<DungeonEventDialogInfo> GetDialogInfo(Entities::INodeDungeonEvent* node) const;
    // At least one line is spoken by a character.
    bool HasCharacter() const;

    // Fails reading an unknown id.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
