#pragma once

#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// Tweens of one named property of a material instance. Each tween is keyed by its instance,
// so StopTweens on the instance stops exactly the tweens running on it; a tween whose
// instance is gone by then does nothing.
class MaterialTweens {
public:
    static std::shared_ptr<Brasswick::Engine::Tween> Float(const std::shared_ptr<Brasswick::Engine::Material>& material,
                                                           std::string property, float end, float duration);
    static std::shared_ptr<Brasswick::Engine::Tween> Color(const std::shared_ptr<Brasswick::Engine::Material>& material,
                                                           std::string property, const Brasswick::Engine::Color& end,
                                                           float duration);
    // Stops (kills) the running tweens of the instance; their kill callbacks run.
    static void StopTweens(const Brasswick::Engine::Material& material);
};

} // namespace Cindral::Dungeon::Entities
