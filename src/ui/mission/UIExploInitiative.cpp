/*
 * Turns a stored initiative value into a needle angle and eases the needle towards it, while
 * pointer events show and hide a label found among the children. The needle is looked up by its
 * child path for each use, so no pointer to it is kept in the class. Refresh activates the gauge
 * first and then starts a tween that reads its starting angle through NeedleAngle.
 */
#include "ui/mission/UIExploInitiative.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "localization/I2LocalizationManager.h"
#include "ui/hud/HUDTextInfo.h"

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
    // Only -1 and 1 have an angle of their own; 0 and any other number, such as 5, give
    // kAngleEven.
    const float angle = initiative == -1 ? kAngleSquad : initiative == 1 ? kAngleEnemy : kAngleEven;
    Brasswick::Engine::GameObject* hand = ChildPath::FindObject(*GetGameObject(), needle);
    if (!hand) return;
    Brasswick::Engine::Transform& transform = hand->GetTransform();
    // Ends a turn still running, so that two tweens never write the same angle; the new turn
    // starts from wherever the needle stands.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    // The getter runs after Refresh has returned, so it goes through a handle and reads 0 once the
    // gauge is gone.
    const Brasswick::Engine::ObjectRef<UIExploInitiative> self = this;
    Brasswick::Engine::Transform* turned = &transform;
    // The angle itself is tweened (not the rotation), so the overshoot goes past the end and back.
    Brasswick::Engine::Tweens::To<float>([self] { return self.Get() ? self.Get()->NeedleAngle() : 0.0f; },
                                         [turned](const float& z) { turned->SetLocalEulerAngles({0.0f, 0.0f, z}); }, angle,
                                         kTurnDuration)
        ->SetTarget(&transform)
        .SetEase(Brasswick::Engine::Ease::InOutBack);
}

HUDTextInfo* UIExploInitiative::TextInfo() const
{
    return GetGameObject()->GetComponentInChildren<HUDTextInfo>(true);
}

void UIExploInitiative::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    HUDTextInfo* text = TextInfo();
    if (!text) return;
    text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(kHoverTerm), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    text->ShowLine1(-1.0f);
}

void UIExploInitiative::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (HUDTextInfo* text = TextInfo()) text->ForceHide();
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
    // Brings an angle above 180 into the signed range used by the constants: 282 becomes -78.
    // Without it a turn from there to -45 would start at 282 and sweep round the long way.
    return z > 180.0f ? z - 360.0f : z;
}

} // namespace Cindral::Dungeon::UI
