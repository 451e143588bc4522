#pragma once

#include "framework/GameSystems/AssetLibrary.h"

namespace Cindral::Dungeon::Entities {

// The game's content registry (canticles, gameplay configuration, sectors). Here: the shell
// that publishes itself; its fields come with the content they hold.
class CindralLibrary : public Brasswick::GameSystems::AssetLibrary<CindralLibrary> {};

} // namespace Cindral::Dungeon::Entities
