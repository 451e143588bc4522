#pragma once

#include "saves/UniqueObjectClass.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogChoice;
class DungeonEventDialogInfo;

// One page of an event's dialog, shown while the event is played. Its GUID is what a saved
// event node keeps to find its current page again. Here one description term and the choices;
// the speaking characters and the glyph page come with the event definitions.
class DungeonEventDialog : public Saves::UniqueObjectClass<DungeonEventDialog> {
public:
    std::string description;  // localisation term
    std::vector<std::shared_ptr<DungeonEventDialogChoice>> choices;

    // The page as shown for that placed event: one entry per set choice, every one active (no
    // shipped action kind has a precondition).
    std::shared_ptr<DungeonEventDialogInfo> GetDialogInfo(Entities::INodeDungeonEvent* node) const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
