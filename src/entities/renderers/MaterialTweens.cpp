/*
 * Builds tweens that read and write one material property through a pair of callbacks, and kills
 * them by material. The address of the material is the key shared by both sides: the builders set
 * it as the tween's target, and StopTweens looks for the same address.
 */
#include "entities/renderers/MaterialTweens.h"

#include "platform/render/Material.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

std::shared_ptr<Tween> MaterialTweens::Float(const std::shared_ptr<Material>& material, std::string property, float end,
                                             float duration)
{
    // The callbacks hold the material weakly, so a running tween does not keep it alive. Once it
    // is gone, the getter yields 0 and the setter skips its write.
    std::weak_ptr<Material> weak = material;
    auto tween = Tweens::To<float>(
        [weak, property] {
            const auto live = weak.lock();
            return live ? live->GetFloat(property) : 0.0f;
        },
        [weak, property](const float& value) {
            if (const auto live = weak.lock()) live->SetFloat(property, value);
        },
        end, duration);
    tween->SetTarget(static_cast<const void*>(material.get()));
    return tween;
}

std::shared_ptr<Tween> MaterialTweens::Color(const std::shared_ptr<Material>& material, std::string property,
                                             const Brasswick::Engine::Color& end, float duration)
{
    // As with floats, an expired material is left alone; the getter then gives a default colour.
    std::weak_ptr<Material> weak = material;
    auto tween = Tweens::To<Brasswick::Engine::Color>(
        [weak, property] {
            const auto live = weak.lock();
            return live ? live->GetColor(property) : Brasswick::Engine::Color{};
        },
        [weak, property](const Brasswick::Engine::Color& value) {
            if (const auto live = weak.lock()) live->SetColor(property, value);
        },
        end, duration);
    tween->SetTarget(static_cast<const void*>(material.get()));
    return tween;
}

void MaterialTweens::StopTweens(const Material& material)
{
    // Matching is by address, so passing a copy of the material would not stop the tweens of the
    // original.
    Tweens::KillByTarget(static_cast<const void*>(&material));
}

} // namespace Cindral::Dungeon::Entities
