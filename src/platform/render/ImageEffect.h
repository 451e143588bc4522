#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Brasswick::Engine {

// Base of the image-effect components that sit on a camera's object. None is drawn by the
// software pipeline or the SDL2 backend: while enabled, each is recorded by name in the views
// of the cameras on its object (DrawList::View::imageEffects).
class ImageEffect : public Component {
public:
    virtual const char* EffectName() const = 0;
    // Enabled effects on active objects, in the order they were enabled.
    static const std::vector<ImageEffect*>& EnabledEffects() { return enabledEffects; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<ImageEffect*> enabledEffects;
};

} // namespace Brasswick::Engine
