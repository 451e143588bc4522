/*
 * Shows an overlay image, slides its material value down with a tween and restarts a particle
 * effect. Show activates the object, makes sure the effect runs, then replaces any running slide
 * with a new one; Hide only deactivates the object and leaves the tween alone.
 */
#include "ui/battle/UIPostFXVexils.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ObjectRef;

void UIPostFXVexils::OnEnable() { RestartVfx(); }

void UIPostFXVexils::RestartVfx()
{
    // One search only: if no effect is found, later calls do not look again.
    if (!searched) {
        searched = true;
        vfx = GetGameObject()->GetComponentInChildren<Brasswick::Engine::ParticleSystem>(true);
    }
    if (Brasswick::Engine::ParticleSystem* effect = vfx.Get()) {
        effect->Clear();
        effect->Play();
    }
}

void UIPostFXVexils::Show(float duration)
{
    shownDuration = duration;
    const bool wasActive = GetGameObject()->ActiveSelf();
    GetGameObject()->SetActive(true);
    // Its first activation wakes it after this call returns: start the effect here then.
    const Brasswick::Engine::ParticleSystem* effect = vfx.Get();
    // Skipped when OnEnable has already run and started the effect, so it is not restarted twice.
    if (!wasActive && !(effect && effect->IsPlaying())) RestartVfx();
    Brasswick::Engine::Image* image = GetGameObject()->GetComponent<Brasswick::Engine::Image>();
    if (!image) {
        if (!warnedNoImage) {
            warnedNoImage = true;
            Brasswick::Engine::Log::Warning("UIPostFXVexils '" + GetGameObject()->Name() + "': no image to slide; the overlay shows unchanged");
        }
        return;
    }
    // The image's own material: the overlay is the only one to draw with it.
    Brasswick::Engine::Material* material = &image->GetMaterial();
    material->SetFloat(kSlider, 1.0f);
    // Tweens are keyed by the material, so a second Show ends the first one's slide instead of
    // both writing the slider.
    Brasswick::Engine::Tweens::KillByTarget(material);
    // The callbacks outlive this call, so they go through a reference and do nothing once the
    // image is gone.
    ObjectRef<Brasswick::Engine::Image> held(image);
    Brasswick::Engine::Tweens::To<float>(
        [held] {
            const Brasswick::Engine::Image* live = held.Get();
            return live ? live->GetMaterial().GetFloat(kSlider) : 0.0f;
        },
        [held](const float& value) {
            if (Brasswick::Engine::Image* live = held.Get()) live->GetMaterial().SetFloat(kSlider, value);
        },
        0.0f, duration)
        ->SetTarget(material);
}

void UIPostFXVexils::Hide() { GetGameObject()->SetActive(false); }

bool UIPostFXVexils::IsShown() const { return GetGameObject()->ActiveSelf(); }

} // namespace Cindral::Dungeon::UI
