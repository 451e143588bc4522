#pragma once

#include "ai/ActionNodeMites.h"

namespace Cindral::Dungeon::AI {

// Brings the swarm unit `sharedMiteSelected` holds into focus, the camera moving to it.
class ActionNodeMitesFocus : public ActionNodeMites {
protected:
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
