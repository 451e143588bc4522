/*
 * Collects the materials below an object and reads, sets or tweens their fade property. The
 * material's address is the key that ties To and Kill together.
 */
#include "vfx/VFXMaterialFade.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::Material;

std::vector<std::shared_ptr<Material>> VFXMaterialFade::Of(Brasswick::Engine::GameObject* object)
{
    std::vector<std::shared_ptr<Material>> found;
    if (!object) return found;
    for (Brasswick::Engine::Renderer* renderer : object->GetComponentsInChildren<Brasswick::Engine::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            // Empty material slots are skipped, so callers can use each entry without a null test.
            // A material found twice is listed twice.
            if (material) found.push_back(material);
        }
    }
    return found;
}

std::shared_ptr<Brasswick::Engine::ValueTween<float>> VFXMaterialFade::To(const std::shared_ptr<Material>& material, float end)
{
    // The tween's callbacks hold the material weakly, so a running fade does not keep it alive.
    // Once it is gone, the getter returns 0 and the setter does nothing.
    const std::weak_ptr<Material> weak = material;
    auto tween = Brasswick::Engine::Tweens::To<float>(
        [weak] {
            const auto held = weak.lock();
            return held ? held->GetFloat(kProperty) : 0.0f;
        },
        [weak](const float& value) {
            if (const auto held = weak.lock()) held->SetFloat(kProperty, value);
        },
        end, kSeconds);
    // Kill finds the tween by this pointer; without it a running fade could not be stopped through
    // its material.
    tween->SetTarget(material.get());
    return tween;
}

void VFXMaterialFade::Kill(const std::vector<std::shared_ptr<Material>>& materials)
{
    for (const auto& material : materials) Brasswick::Engine::Tweens::KillByTarget(material.get());
}

float VFXMaterialFade::Get(const Material& material) { return material.GetFloat(kProperty); }

void VFXMaterialFade::Set(Material& material, float value) { material.SetFloat(kProperty, value); }

} // namespace Cindral::Dungeon::Effects
