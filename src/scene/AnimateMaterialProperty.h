#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Ease.h"

#include <string>

namespace Cindral::Scene {

// A one-shot fade of a float material property: each time it is enabled, every renderer under
// `source` (inactive ones too) tweens its own material instance's property to `toValue` over
// `duration` s with `easing`; the shared material is left as it is. Fields: "source" (a path
// below this object or from a scene root; empty does nothing), "materialProperty", "toValue",
// "duration", "easing" (an ease name; an unknown one fails the load).
class AnimateMaterialProperty : public Brasswick::Engine::Component {
public:
    std::string source;
    std::string materialProperty;
    float toValue = 0.0f;
    float duration = 1.0f;
    Brasswick::Engine::Ease easing = Brasswick::Engine::Ease::Linear;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
