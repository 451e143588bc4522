#pragma once

#include <memory>
#include <string_view>

namespace Brasswick::Engine {
class Material;
}

namespace Brasswick::Rendering {
class NodeRendererMaterialLibrary;
}

namespace Cindral::Dungeon::Entities {

// The weapon disable that the two infantry kinds' material parts share; each keeps its own
// gun material and calls this with it.
class WeaponMaterials {
public:
    // "_EmissionIntensity" to -4 and "_EmissionColor" to white over 0.5 s on every instance
    // of the gun material; nothing running is stopped. Without a gun material: a warning
    // naming the unit, and nothing.
    static void Disable(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                        const std::shared_ptr<Brasswick::Engine::Material>& gunMaterial);
};

} // namespace Cindral::Dungeon::Entities
