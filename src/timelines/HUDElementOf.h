#pragma once

#include "entities/NodeHUD.h"

#include <cstddef>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// The index-th element of type T of a node HUD (from 0, world elements first), or null; looked
// up without the node HUD's own warning, the step reports the miss itself.
template <class T>
T* HUDElementOf(const Entities::NodeHUD& hud, int index = 0)
{
    const std::vector<T*> found = hud.GetHuds<T>();
    return index >= 0 && static_cast<std::size_t>(index) < found.size() ? found[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace Cindral::Dungeon::Timelines
