/*
 * Ties the node HUD to the exploration view and shows its interface elements by distance. Each
 * update runs the base HUD first, then compares the node with a point offset from the camera
 * container.
 */
#include "entities/NodeHUDExplo.h"

#include "entities/Node.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UIManager.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Entities {

Brasswick::Engine::Camera* NodeHUDExplo::GetCamera() const
{
    const Brasswick::Rendering::Engine3D* view = Exploration::DungeonManager::engine3D.Get();
    return view ? view->MainCamera() : nullptr;
}

Cindral::Dungeon::UI::UIHudContainer* NodeHUDExplo::GetContainer() const
{
    return Cindral::Dungeon::UI::UIManager::containerHudExplo.Get();
}

void NodeHUDExplo::Update()
{
    NodeHUD::Update();
    const Brasswick::Rendering::Engine3D* view = Exploration::DungeonManager::engine3D.Get();
    const Brasswick::Camera::CameraContainer* rig = view ? view->containerCamera.Get() : nullptr;
    // Without a view, a camera container or a node there is nothing to measure, so the elements
    // keep their last state.
    if (!rig || !Node) return;
    // Measured from the node's position, not from its anchor.
    const glm::vec3 tableCenter = rig->GetTransform()->Position() + Exploration::DungeonConfig::tableOffset;
    const float distance = glm::distance(tableCenter, Node->GetPosition());
    // The flag limits SetShown to crossings of the radius. A distance exactly equal to
    // TABLE_RADIUS counts as outside and hides.
    if (distance < Exploration::DungeonConfig::TABLE_RADIUS && !uiDisplayed) {
        SetShown(uiHudElements, true);
        uiDisplayed = true;
    } else if (distance >= Exploration::DungeonConfig::TABLE_RADIUS && uiDisplayed) {
        SetShown(uiHudElements, false);
        uiDisplayed = false;
    }
}

} // namespace Cindral::Dungeon::Entities
