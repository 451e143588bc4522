#pragma once

#include <memory>

namespace Cindral::Dungeon::Entities {
class IEntity;
}

namespace Cindral::Saves {

class SaveState;

// Fills a save state's mission record from the running mission: the map, the mission's state,
// its sides and the player's squad. The record holds the mission's live objects, not copies.
class TaskExploSave {
public:
    // Gives the state a fresh mission record, filled; nothing for null.
    static void Save(SaveState* save);

    // A share of the entity for a save record; null for none, and for an entity that no shared
    // pointer owns.
    static std::shared_ptr<Dungeon::Entities::IEntity> Share(Dungeon::Entities::IEntity* entity);
};

} // namespace Cindral::Saves
