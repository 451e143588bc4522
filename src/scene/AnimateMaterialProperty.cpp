/*
 * Starts one tween per renderer below the source object each time the component is enabled. The
 * tweens capture copies of what they need and not the component itself, so they do not depend on
 * its lifetime. With the default target 0, duration 1 and linear ease, a property at 1 stands at
 * 0.5 after half a second.
 */
#include "scene/AnimateMaterialProperty.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "scene/ScenePath.h"

#include <memory>

namespace Cindral::Scene {

void AnimateMaterialProperty::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    source = fields.GetString("source", source);
    materialProperty = fields.GetString("materialProperty", materialProperty);
    toValue = fields.GetFloat("toValue", toValue);
    duration = fields.GetFloat("duration", duration);
    // A missing field keeps the current ease; a given name must be known, since the result is
    // dereferenced right after the check.
    if (fields.Has("easing")) {
        const std::string name = fields.GetString("easing", "");
        const auto ease = Brasswick::Engine::Easing::FromName(name);
        if (!ease) fields.Fail("easing", "unknown ease '" + name + "'");
        easing = *ease;
    }
}

void AnimateMaterialProperty::OnEnable()
{
    if (source.empty()) return;
    Brasswick::Engine::GameObject* root = ScenePath::Find(*GetGameObject(), source);
    if (!root) {
        ScenePath::ReportMissing(*GetGameObject(), "source", source);
        return;
    }
    const std::string name = materialProperty;
    for (Brasswick::Engine::Renderer* renderer : root->GetComponentsInChildren<Brasswick::Engine::Renderer>(true)) {
        const std::shared_ptr<Brasswick::Engine::Material> own = renderer->GetMaterial();
        if (!own) continue;
        // Held weakly so that a running tween does not keep the material alive; once it is gone,
        // the getter returns 0 and the setter does nothing.
        const std::weak_ptr<Brasswick::Engine::Material> material = own;
        Brasswick::Engine::Tweens::To<float>(
            [material, name] {
                const auto live = material.lock();
                return live ? live->GetFloat(name) : 0.0f;
            },
            [material, name](const float& value) {
                if (const auto live = material.lock()) live->SetFloat(name, value);
            },
            toValue, duration)
            ->SetEase(easing);
    }
}

} // namespace Cindral::Scene
