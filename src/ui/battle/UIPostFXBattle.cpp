/*
 * Runs one timed full-screen pass: Play starts it on a private copy, Update counts the remaining
 * amount down, and LateUpdate writes the fade and ends the pass. Enabling and disabling only add
 * or remove the pass, so a copy still held after a disable is drawn again on the next enable.
 */
#include "ui/battle/UIPostFXBattle.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIPostFXBattle::Initialize()
{
    GetGameObject()->SetActive(true);
}

void UIPostFXBattle::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds, bool reversed)
{
    pass.Remove();
    material = shown ? shown->Copy() : nullptr;
    currentDuration = seconds;
    duration = seconds;
    reverse = reversed;
    if (!material) return;
    ApplyFade();
    // Played while disabled, the copy just waits here: OnEnable adds the pass.
    if (IsActiveAndEnabled()) pass.Add(material);
}

void UIPostFXBattle::OnEnable()
{
    if (material) pass.Add(material);
}

void UIPostFXBattle::OnDisable() { pass.Remove(); }

void UIPostFXBattle::OnDestroy()
{
    pass.Remove();
    material.reset();
}

void UIPostFXBattle::Update()
{
    if (currentDuration > 0.0f && duration > 0.0f) currentDuration -= Brasswick::Engine::Time::DeltaTime() / duration;
}

void UIPostFXBattle::LateUpdate()
{
    if (!material) return;
    ApplyFade();
    // A duration of zero gets no countdown in Update, so it ends on the first LateUpdate.
    if (currentDuration <= 0.0f) {
        pass.Remove();
        material.reset();
    }
}

void UIPostFXBattle::ApplyFade()
{
    const float fade = duration - currentDuration;
    material->SetFloat(kFade, reverse ? 1.0f - fade : fade);
}

} // namespace Cindral::Dungeon::UI
