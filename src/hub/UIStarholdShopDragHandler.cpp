/*
 * Turns the horizontal distance of a drag into the yaw of the shop sector's container. Start()
 * finds that object, OnBeginDrag() stores the pointer's x and OnDrag() computes the angle from it;
 * both drag steps are ignored while UIStarhold is locked.
 */
#include "hub/UIStarholdShopDragHandler.h"

#include "hub/StarholdManager.h"
#include "hub/StarholdSectorShop.h"
#include "hub/UIStarhold.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"

#include <glm/vec3.hpp>

namespace Cindral::Hub {

void UIStarholdShopDragHandler::Start()
{
    // An object already assigned is kept; the sector is asked only when there is none.
    if (rotatorHandler) return;
    if (auto* sector = StarholdManager::GetSector<StarholdSectorShop>()) rotatorHandler = sector->Container();
}

void UIStarholdShopDragHandler::OnBeginDrag(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    startPosX = eventData.position.x;
}

void UIStarholdShopDragHandler::OnDrag(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    Brasswick::Engine::GameObject* pivot = rotatorHandler.Get();
    // A zero speed would divide by zero below.
    if (!pivot || dragSpeedX == 0.0f) return;
    // With dragSpeedX 600 and a start at 400, moving to 250 gives 150 / 600 * 360 = 90 degrees,
    // and moving to 550 gives -90. The angle is set, not added to the current one.
    const float yaw = (startPosX - eventData.position.x) / dragSpeedX * 360.0f;
    pivot->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

void UIStarholdShopDragHandler::OnEndDrag(Brasswick::Engine::PointerEventData&)
{
    // The model keeps its angle until the next drag.
}

void UIStarholdShopDragHandler::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    dragSpeedX = fields.GetFloat("dragSpeedX", dragSpeedX);
}

} // namespace Cindral::Hub
