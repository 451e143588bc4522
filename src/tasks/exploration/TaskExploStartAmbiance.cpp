/*
 * Derives the tileset and the variant flag from the current mission and passes them straight to
 * the sound library, without queueing steps.
 */
#include "tasks/exploration/TaskExploStartAmbiance.h"

#include "entities/StoryLibrary.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploStartAmbiance::Execute()
{
    const std::shared_ptr<Hub::Mission>& mission = DungeonManager::mission;
    const Entities::StoryLibrary* story = Entities::StoryLibrary::Instance();
    // This compares object identity, so an equal copy of the mission would not match; testing both
    // pointers first keeps two nulls from counting as a match.
    const bool hasOrrivax = mission && story && mission == story->orrivaxMission;
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
        sounds->StartAmbiance(mission ? mission->tileset : Room::TILESET::SETHNAR, kFadeIn, hasOrrivax, mission.get());
    }
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
