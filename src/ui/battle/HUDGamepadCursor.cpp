/*
 * Finds two child objects by their content paths and switches between them, so that SetState
 * leaves at most one of them active. Both accessors go through Find, which searches again until
 * each child turns up, so a caller can get null before that and must check. Show, Hide and MoveTo
 * act on the whole object and leave the choice of look alone.
 */
#include "ui/battle/HUDGamepadCursor.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDGamepadCursor::LoadFields(const FieldReader& fields)
{
    movePath = fields.GetString("containerMove", movePath);
    attackPath = fields.GetString("containerAttack", attackPath);
}

void HUDGamepadCursor::Awake() { Find(); }

void HUDGamepadCursor::Find()
{
    // A held reference or an empty path skips the search, so an unset field just leaves its look
    // out.
    if (!containerMove && !movePath.empty()) containerMove = ChildPath::FindObject(*GetGameObject(), movePath);
    if (!containerAttack && !attackPath.empty()) containerAttack = ChildPath::FindObject(*GetGameObject(), attackPath);
}

GameObject* HUDGamepadCursor::ContainerMove()
{
    Find();
    return containerMove.Get();
}

GameObject* HUDGamepadCursor::ContainerAttack()
{
    Find();
    return containerAttack.Get();
}

void HUDGamepadCursor::Show() { GetGameObject()->SetActive(true); }

void HUDGamepadCursor::Hide() { GetGameObject()->SetActive(false); }

void HUDGamepadCursor::MoveTo(glm::vec3 position) { GetGameObject()->GetTransform().SetPosition(position); }

void HUDGamepadCursor::HideStates()
{
    for (GameObject* container : {ContainerMove(), ContainerAttack()}) {
        if (container) container->SetActive(false);
    }
}

void HUDGamepadCursor::SetState(std::optional<STATE> state)
{
    if (!state) return;
    HideStates();
    GameObject* shown = *state == STATE::ATTACK ? ContainerAttack() : *state == STATE::MOVE ? ContainerMove() : nullptr;
    if (shown) shown->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
