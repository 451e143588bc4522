#include "grid/SharedBDFloodPath.h"

#include "platform/behaviour/SharedVariableKinds.h"

namespace Cindral::Dungeon::Grids {

std::unique_ptr<Brasswick::Engine::SharedVariable> SharedBDFloodPath::Clone() const
{
    // The base clones as its own type; copy the whole variable to keep this one's kind.
    return std::make_unique<SharedBDFloodPath>(*this);
}

bool SharedBDFloodPath::Register(Brasswick::Engine::SharedVariableKinds& kinds)
{
    return kinds.Register<SharedBDFloodPath>(kKind);
}

} // namespace Cindral::Dungeon::Grids
