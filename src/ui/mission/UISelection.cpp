/*
 * Keeps the two screen corners of a drag and uses them twice: to draw the box in a GUI pass while
 * the component is enabled, and to test which units lie inside it. The test converts both corners
 * and the unit's position to the main camera's viewport space, so it doesn't depend on the box
 * having been drawn.
 */
#include "ui/mission/UISelection.h"

#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "framework/Utils/UI_Utils.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UISystem.h"
#include "tasks/exploration/DungeonManager.h"

#include <glm/common.hpp>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Brasswick::Utils::UI_Utils;

UISelection::UISelection() = default;

UISelection::~UISelection()
{
    // The registered callback captures this, so it must not outlive the object.
    if (guiPass) UISystem::RemoveGuiPass(guiPass);
}

void UISelection::LoadFields(const FieldReader& fields)
{
    borderColor = UIFields::ReadColor(fields, "borderColor", borderColor);
    fillColor = UIFields::ReadColor(fields, "fillColor", fillColor);
}

void UISelection::Initialize()
{
    startPos = glm::vec2(0.0f);
    endPos = glm::vec2(0.0f);
    pos = GuiRect{};
}

void UISelection::Hide()
{
    GetGameObject()->SetActive(false);
}

// Shows the box with the corners it already has; the overload below replaces them.
void UISelection::Show()
{
    GetGameObject()->SetActive(true);
}

void UISelection::Show(glm::vec2 start, glm::vec2 end)
{
    GetGameObject()->SetActive(true);
    startPos = start;
    endPos = end;
}

void UISelection::OnEnable()
{
    // Zero means no pass is registered. The check keeps a repeated enable from adding a second
    // pass and losing the first one's handle.
    if (!guiPass) guiPass = UISystem::AddGuiPass([this] { OnGUI(); });
}

void UISelection::OnDisable()
{
    if (guiPass) UISystem::RemoveGuiPass(guiPass);
    guiPass = 0;
}

void UISelection::OnGUI()
{
    pos = UI_Utils::GetScreenRect(startPos, endPos);
    // The fill goes first so that the border is drawn over it.
    UI_Utils::DrawScreenRect(pos, fillColor);
    UI_Utils::DrawScreenRectBorder(pos, kBorderThickness, borderColor);
}

std::vector<Entities::INodeControllable*> UISelection::GetPlayersSelected() const
{
    std::vector<Entities::INodeControllable*> selected;
    Entities::NodePlayer* player = Exploration::DungeonManager::GetCindral();
    if (!player) return selected;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(player->GetPlayer())) {
        // The interface gives no game object here, so the unit is cast across to Component; one
        // that isn't a Component is left out.
        const auto* component = dynamic_cast<const Component*>(unit);
        if (component && IsWithinSelectionBounds(*component->GetGameObject())) selected.push_back(unit);
    }
    return selected;
}

bool UISelection::IsWithinSelectionBounds(const GameObject& object) const
{
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("[UISelection] '" + GetGameObject()->Name() + "': no main camera; nothing is selected");
        return false;
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(object.GetTransform().Position());
    return GetViewportBounds(*camera, startPos, endPos).Contains(viewport);
}

Bounds UISelection::GetViewportBounds(const Camera& camera, glm::vec2 screenPosition1, glm::vec2 screenPosition2)
{
    const Camera* main = Camera::Main();
    // The main camera converts the corners, and the camera passed in stands in only when there is
    // none. The clip planes come from the passed camera either way.
    const Camera& seen = main ? *main : camera;
    const glm::vec3 v1 = seen.ScreenToViewportPoint(glm::vec3(screenPosition1, 0.0f));
    const glm::vec3 v2 = seen.ScreenToViewportPoint(glm::vec3(screenPosition2, 0.0f));
    // Sorting each axis lets the drag run in any direction: corners (0.6, 0.2) and (0.3, 0.7) give
    // min (0.3, 0.2) and max (0.6, 0.7).
    const glm::vec3 min(glm::min(v1.x, v2.x), glm::min(v1.y, v2.y), camera.nearClipPlane);
    const glm::vec3 max(glm::max(v1.x, v2.x), glm::max(v1.y, v2.y), camera.farClipPlane);
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

} // namespace Cindral::Dungeon::UI
