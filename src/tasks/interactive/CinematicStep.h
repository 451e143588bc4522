#pragma once

#include "saves/UniqueObjectClass.h"

namespace Cindral::Dungeon::Interactive {

// One step of a cinematic, known by its GUID, which the cinematic's record keeps once the step
// has played. Its trigger, conditions and task come with the cinematics work.
class CinematicStep : public Saves::UniqueObjectClass<CinematicStep> {};

} // namespace Cindral::Dungeon::Interactive
