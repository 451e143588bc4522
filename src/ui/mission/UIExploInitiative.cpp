#include "ui/mission/UIExploInitiative.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

void UIExploInitiative::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    needle = fields.GetString("needle", needle);
}

void UIExploInitiative::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "needle", needle);
}

void UIExploInitiative::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIExploInitiative::Refresh(int initiative)
{
    value = initiative;
    GetGameObject()->SetActive(true);
    const float angle = initiative == -1 ? kAngleSquad : initiative == 1 ? kAngleEnemy : kAngleEven;
    if (auto* hand = ChildPath::FindObject(*GetGameObject(), needle)) {
        hand->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

bool UIExploInitiative::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

float UIExploInitiative::NeedleAngle() const
{
    auto* hand = ChildPath::FindObject(*GetGameObject(), needle);
    if (!hand) return 0.0f;
    const float z = hand->GetTransform().LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

} // namespace Cindral::Dungeon::UI
