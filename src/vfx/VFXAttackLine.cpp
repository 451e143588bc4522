#include "vfx/VFXAttackLine.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::GameObject;

void VFXAttackLine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXLine::LoadFields(fields);
    linePath = fields.GetString("line", linePath);
    fadeDuration = fields.GetFloat("fadeDuration", fadeDuration);
    if (fadeDuration < 0.0f) fields.Fail("fadeDuration", "is below 0");
}

void VFXAttackLine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXLine::CheckFieldPaths(fields);
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "line", linePath);
}

void VFXAttackLine::Awake()
{
    VFXLine::Awake();
    if (GameObject* found = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), linePath)) {
        line = found;
        const glm::vec3 scale = found->GetTransform().LocalScale();
        width = scale.x;
        height = scale.y;
        found->SetActive(false);
    }
}

void VFXAttackLine::OnDestroy()
{
    if (fade) fade->Kill();
    VFXLine::OnDestroy();
}

void VFXAttackLine::Show()
{
    shown = true;
    Play();
}

void VFXAttackLine::Play()
{
    if (fade) fade->Kill();
    fade.reset();
    if (GameObject* object = line.Get()) {
        object->SetActive(true);
        Stretch();
    }
    VFXLine::Play();
}

void VFXAttackLine::Hide()
{
    GameObject* object = line.Get();
    if (!shown || !object || fadeDuration <= 0.0f) {
        shown = false;
        if (object) object->SetActive(false);
        return;
    }
    if (fade) fade->Kill();
    Brasswick::Engine::Transform& transform = object->GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    fade = Brasswick::Engine::Tweens::Scale(transform, glm::vec3(0.0f, 0.0f, scale.z), fadeDuration);
    fade->SetEase(Brasswick::Engine::Ease::Linear);
    const Brasswick::Engine::ObjectRef<VFXAttackLine> self(this);
    fade->OnComplete([self] {
        VFXAttackLine* effect = self.Get();
        if (!effect) return;
        effect->shown = false;
        if (GameObject* faded = effect->line.Get()) faded->SetActive(false);
    });
}

void VFXAttackLine::SetTarget(glm::vec3 point)
{
    VFXLine::SetTarget(point);
    if (shown) Stretch();
}

void VFXAttackLine::SetDuration(float seconds)
{
    StopAfterSeconds(seconds, 0.0f);
}

void VFXAttackLine::Stretch()
{
    GameObject* object = line.Get();
    if (!object) return;
    const Brasswick::Engine::Transform& root = GetGameObject()->GetTransform();
    const float distance = glm::length(GetTarget() - root.Position());
    // Authored kLength long from kStartMargin ahead of the unit, the line stops kEndMargin short
    // of the target; a target closer than both margins draws no line rather than one flipped
    // behind the unit.
    float along = (distance - kStartMargin - kEndMargin) / kLength;
    if (!std::isfinite(along)) return;
    along = std::max(0.0f, along);
    Brasswick::Engine::Transform& transform = object->GetTransform();
    // A fading line keeps the width its fade has reached.
    const glm::vec3 scale = transform.LocalScale();
    const bool fading = fade && fade->IsActive();
    transform.SetLocalScale(glm::vec3(fading ? scale.x : width, fading ? scale.y : height, along));
}

} // namespace Cindral::Dungeon::Effects
