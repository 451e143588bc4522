#pragma once

#include "saves/UniqueObjectClass.h"

namespace Cindral::Dungeon::Exploration {

// One page of an event's dialog, shown while the event is played. Its GUID is what a saved
// event node keeps to find its current page again. Its texts and choices come with the event
// dialog work.
class DungeonEventDialog : public Saves::UniqueObjectClass<DungeonEventDialog> {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
