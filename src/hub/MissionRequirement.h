#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Hub {

// A further condition for offering a mission; each kind of requirement is its own asset type
// and answers its own rule (they come with the mission selection).
class MissionRequirement : public Brasswick::Engine::ContentAsset {};

} // namespace Cindral::Hub
