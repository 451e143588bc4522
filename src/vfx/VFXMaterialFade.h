#pragma once

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
template <class T>
class ValueTween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

// The "_fade" property (0 unseen, 1 fully shown) of the lines' materials, faded with tweens
// keyed on each material, so a later fade of the same material can kill the running one. Only
// the renderers' own material instances are faded: the shared materials stay as authored.
class VFXMaterialFade {
public:
    static constexpr const char* kProperty = "_fade";
    static constexpr float kSeconds = 0.5f;

    // The own material instances of every renderer on the object and below it; none for null.
    static std::vector<std::shared_ptr<Brasswick::Engine::Material>> Of(Brasswick::Engine::GameObject* object);
    // From where the material's fade stands to `end` over kSeconds.
    static std::shared_ptr<Brasswick::Engine::ValueTween<float>> To(const std::shared_ptr<Brasswick::Engine::Material>& material,
                                                                   float end);
    static void Kill(const std::vector<std::shared_ptr<Brasswick::Engine::Material>>& materials);
    static float Get(const Brasswick::Engine::Material& material);
    static void Set(Brasswick::Engine::Material& material, float value);
};

} // namespace Cindral::Dungeon::Effects
