#pragma once

#include "grid/BDFloodPath.h"
#include "platform/behaviour/SharedValue.h"

namespace Brasswick::Engine {
class SharedVariableKinds;
}

namespace Cindral::Dungeon::Grids {

// A behaviour-tree variable holding a BDFloodPath.
class SharedBDFloodPath : public Brasswick::Engine::SharedValue<BDFloodPath> {
public:
    static constexpr const char* kKind = "SharedBDFloodPath";

    SharedBDFloodPath() = default;
    // A new variable holding the value, as assigning one to a shared field does.
    SharedBDFloodPath(BDFloodPath value) : SharedValue<BDFloodPath>(std::move(value)) {}

    // The value's flood path (null when it holds none).
    std::shared_ptr<Brasswick::Engine::FloodPath> GetFloodPath() const { return Value().FloodPath(); }
    std::unique_ptr<Brasswick::Engine::SharedVariable> Clone() const override;

    // Adds the kind to the tree runtime's registry; false when it cannot be added.
    static bool Register(Brasswick::Engine::SharedVariableKinds& kinds);
};

} // namespace Cindral::Dungeon::Grids
