/*
 * Scales the lighter's transform in and out with tweens. Show, Hide and ResetState each stop the
 * tweens on that transform before they change its scale, so the last call wins over whatever was
 * still running. The scaler part is switched on by Show and off by ResetState; Hide leaves it on
 * and only shrinks the whole.
 */
#include "hub/HUDStarholdMissionDorsalinLighter.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Hub {

using Brasswick::Engine::Ease;
using Brasswick::Engine::Tweens;

Brasswick::Engine::GameObject* HUDStarholdMissionDorsalinLighter::Scaler() const
{
    return scaler.empty() ? nullptr : Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), scaler);
}

void HUDStarholdMissionDorsalinLighter::ResetState()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    if (Brasswick::Engine::GameObject* part = Scaler()) part->SetActive(false);
}

void HUDStarholdMissionDorsalinLighter::Show(const std::shared_ptr<MissionData>&)
{
    if (Brasswick::Engine::GameObject* part = Scaler()) part->SetActive(true);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    // Stops a hide in progress; the scale then grows from where that left it, with 0.25 s of delay
    // and 0.75 s of growth.
    Tweens::KillByTarget(&transform);
    Tweens::Scale(transform, 1.0f, kShowSeconds)->SetEase(Ease::OutExpo).SetDelay(kShowDelay);
}

void HUDStarholdMissionDorsalinLighter::Hide(bool instant)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    // Also drops a show still waiting out its delay, which would otherwise grow the lighter after
    // the hide.
    Tweens::KillByTarget(&transform);
    if (instant) transform.SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(transform, 0.0f, kHideSeconds)->SetEase(Ease::OutExpo);
}

void HUDStarholdMissionDorsalinLighter::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    scaler = fields.GetString("scaler", scaler);
}

void HUDStarholdMissionDorsalinLighter::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "scaler", scaler);
}

} // namespace Cindral::Hub
