#pragma once

#include "entities/renderers/NodeRendererMaterialVexil.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::Entities {

// The material part of the deathless infantry's model: its gun goes dark when the weapon is disabled.
// Content field: "gunMaterial" (a material name).
class NodeRendererMaterialVexilDeathlessNerrow : public NodeRendererMaterialVexil {
public:
    std::shared_ptr<Brasswick::Engine::Material> gunMaterial;

    // "_EmissionIntensity" to -4 and "_EmissionColor" to white over 0.5 s on the gun's
    // instances, over whatever runs on them.
    void DisableWeapon();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Entities
