/*
 * Runs a timed full-screen material pass. Play copies the material and sets the counter, Update
 * lowers the counter, and LateUpdate writes it to the copy and drops the copy once the counter
 * reaches 0. The next Update then finds nothing left to count and disables the component, and
 * OnDisable takes the pass off.
 */
#include "ui/mission/UIPostFX.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIPostFX::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    alwaysActive = fields.GetBool("alwaysActive", alwaysActive);
}

void UIPostFX::Initialize()
{
    SetEnabled(false);
    GetGameObject()->SetActive(true);
}

void UIPostFX::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds)
{
    SetEnabled(true);
    // Comes after enabling, because OnEnable can add the copy still held from an earlier play,
    // which must be off before it is replaced.
    pass.Remove();
    // Each play works on its own copy: two plays never share parameter values.
    material = shown ? shown->Copy() : nullptr;
    playedFrom = shown;
    currentDuration = seconds;
    duration = seconds;
    if (material && IsActiveAndEnabled()) pass.Add(material);
}

bool UIPostFX::IsPlaying() const { return material && IsActiveAndEnabled(); }

void UIPostFX::OnEnable() { pass.Add(material); }

void UIPostFX::Update()
{
    if (currentDuration > 0.0f && duration > 0.0f) {
        currentDuration -= Brasswick::Engine::Time::DeltaTime() / duration;
    } else {
        SetEnabled(false);
    }
}

void UIPostFX::LateUpdate()
{
    if (!material) {
        pass.Remove();
        return;
    }
    pass.Add(material);
    if (alwaysActive) return;
    // With a duration of 2 and 1 remaining, the material gets 1 as its time and 0.5 as its fade.
    material->SetFloat(kGlobalTime, currentDuration);
    material->SetFloat(kFade, duration > 0.0f ? currentDuration * (1.0f / duration) : 0.0f);
    if (currentDuration <= 0.0f) DropMaterial();
}

void UIPostFX::OnDisable()
{
    if (material) material->SetFloat(kGlobalTime, 0.0f);
    // A disabled effect processes nothing: the picture goes through unchanged.
    pass.Remove();
}

void UIPostFX::OnDestroy() { DropMaterial(); }

void UIPostFX::DropMaterial()
{
    pass.Remove();
    material.reset();
}

} // namespace Cindral::Dungeon::UI
