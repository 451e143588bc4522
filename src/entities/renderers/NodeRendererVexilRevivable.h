#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

// The downed state of a revivable enemy: an effect over the model while it lies dead.
class NodeRendererVexilRevivable : public Brasswick::Rendering::NodeRenderer3DType {
public:
    // Made on the first read: under this part, switched off, at the node's centre offset and
    // scaled to its size when the renderer's object is a node; the same one afterwards.
    // Null (with an error) when the template cannot be made.
    Effects::VFX* Vfx();
    // The effect library's death-revive-state template; empty without a library.
    std::string GetVfx() const;
    // Switches the effect on and plays it.
    void Dead();
    // Stops its particles; it stays in place for the next death.
    void Revive();

private:
    Brasswick::Engine::ObjectRef<Effects::VFX> vfx;
};

} // namespace Cindral::Dungeon::Entities
