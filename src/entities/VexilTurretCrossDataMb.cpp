/*
 * Loads the cross turret's four weapon flags and mirrors them onto the weapon objects of the
 * placed node. Both overrides run the base version first and then work on the shared entity, so
 * the preview shows the flags that loading stored there.
 */
#include "entities/VexilTurretCrossDataMb.h"

namespace Cindral::Dungeon::Entities {

void VexilTurretCrossDataMb::OnInspectorGUI()
{
    EntityDataMb::OnInspectorGUI();
    NodeVexilTurretCross* placed = GetNode();
    if (!placed || !entity) return;
    // Each row ties a weapon's path to its own flag, so a swapped pair would show the wrong arm.
    const struct {
        const std::string& path;
        bool shown;
    } weapons[] = {{placed->weaponBottom, entity->bottomIsActive},
                   {placed->weaponLeft, entity->leftIsActive},
                   {placed->weaponTop, entity->topIsActive},
                   {placed->weaponRight, entity->rightIsActive}};
    for (const auto& weapon : weapons) {
        if (weapon.path.empty()) continue;
        if (Brasswick::Engine::GameObject* object = placed->GetGameObject()->FindChild(weapon.path)) object->SetActive(weapon.shown);
    }
}

void VexilTurretCrossDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    // The current value is passed along as the fallback for a field that was not authored.
    entity->topIsActive = authored.GetBool("topIsActive", entity->topIsActive);
    entity->rightIsActive = authored.GetBool("rightIsActive", entity->rightIsActive);
    entity->bottomIsActive = authored.GetBool("bottomIsActive", entity->bottomIsActive);
    entity->leftIsActive = authored.GetBool("leftIsActive", entity->leftIsActive);
}

} // namespace Cindral::Dungeon::Entities
