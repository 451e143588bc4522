/*
 * Draws a timed full-screen flash: Play enables the component and restarts the clock, Update
 * advances it, and LateUpdate turns it into the shader values. The end takes two steps: LateUpdate
 * drops the copy once time is up, and a later Update finds the clock run out and disables the
 * component.
 */
#include "ui/battle/UIPostFXHurtVexil.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Cindral::Dungeon::UI {

void UIPostFXHurtVexil::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    alwaysActive = fields.GetBool("alwaysActive", alwaysActive);
}

void UIPostFXHurtVexil::Initialize()
{
    SetEnabled(false);
    GetGameObject()->SetActive(true);
}

void UIPostFXHurtVexil::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds)
{
    SetEnabled(true);
    // OnEnable adds whatever copy is still held, so the removal has to follow the enabling.
    pass.Remove();
    material = shown ? shown->Copy() : nullptr;
    elapsed = 0.0f;
    duration = seconds;
    if (!material) return;
    if (!alwaysActive) material->SetFloat(kSlider, 0.0f);
    if (IsActiveAndEnabled()) pass.Add(material);
}

void UIPostFXHurtVexil::OnEnable() { pass.Add(material); }

void UIPostFXHurtVexil::Update()
{
    if (elapsed < duration) {
        elapsed += Brasswick::Engine::Time::DeltaTime();
    } else {
        SetEnabled(false);
    }
}

void UIPostFXHurtVexil::LateUpdate()
{
    if (!material) return;
    pass.Add(material);
    if (alwaysActive) return;
    // A zero duration counts as finished, which also avoids dividing by it.
    const float t = duration > 0.0f ? std::fmin(elapsed / duration, 1.0f) : 1.0f;
    // A triangle: t 0.25 gives 0.5, t 0.5 gives 1, t 0.75 gives 0.5 again.
    material->SetFloat(kSlider, 2.0f * (0.5f - std::fabs(t - 0.5f)));
    material->SetFloat(kFade, t);
    if (elapsed >= duration) {
        pass.Remove();
        material.reset();
    }
}

void UIPostFXHurtVexil::OnDisable()
{
    if (material) material->SetFloat(kSlider, 0.0f);
    // A disabled pass processes nothing: the picture goes through unchanged.
    pass.Remove();
}

void UIPostFXHurtVexil::OnDestroy()
{
    pass.Remove();
    material.reset();
}

} // namespace Cindral::Dungeon::UI
