#include "tasks/interactive/Cinematic.h"

#include "tasks/interactive/CinematicData.h"

namespace Cindral::Dungeon::Interactive {

Cinematic::Cinematic() : data(std::make_shared<CinematicData>()) {}
Cinematic::~Cinematic() = default;

} // namespace Cindral::Dungeon::Interactive
