#pragma once

#include "framework/rendering/NodeRendererMaterialLibrary.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::Entities {

// The material part of a unit's model: its body and weapon materials, and the hit flash
// played on the model's own instances of them. Content fields: "modelMaterials" and
// "weaponMaterials" (lists of material names).
class NodeRendererMaterialModel : public Brasswick::Rendering::NodeRendererMaterialLibrary {
public:
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> modelMaterials;
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> weaponMaterials;

    // Every instance of every body material (list order, then the library's order), then
    // every instance of every weapon material.
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> GetAllMaterials();
    // "_DamageFlash" rises from 0 to 1 in 0.6 s and snaps back to 0 when it ends or is stopped;
    // a new flash restarts it from 0. Instances without the property are left alone.
    void DamageFlash();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    // The instances of the listed shared materials that have the property, in list order.
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> InstancesWith(
        const std::vector<std::shared_ptr<Brasswick::Engine::Material>>& shared, const char* property);
};

} // namespace Cindral::Dungeon::Entities
