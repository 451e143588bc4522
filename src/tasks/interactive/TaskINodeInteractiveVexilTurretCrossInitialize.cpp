/*
 * Matches the visibility of a cross turret's four weapons to the side flags in its record, one
 * queued step per weapon object found.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossInitialize.h"

#include "blackbox/StepGameObjectSetActive.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "platform/scene/GameObject.h"

#include <string>

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretCrossInitialize::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::NodeVexilTurretCross* turret = nodeInteractive;
    const auto record = turret->GetNodeVexilTurretCrossData();
    if (!record) co_return;
    const struct {
        // Refers to the turret's own path string without copying it, so the table must not outlive
        // the turret.
        const std::string& path;
        bool shown;
    } weapons[] = {{turret->weaponBottom, record->bottomIsActive},
                   {turret->weaponLeft, record->leftIsActive},
                   {turret->weaponTop, record->topIsActive},
                   {turret->weaponRight, record->rightIsActive}};
    for (const auto& weapon : weapons) {
        Brasswick::Engine::GameObject* object = turret->GetWeapon(weapon.path);
        // A path that finds no object is skipped and the other weapons are still set.
        if (object) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectSetActive>(object, weapon.shown));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
