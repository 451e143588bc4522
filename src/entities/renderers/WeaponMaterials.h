#pragma once

#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Component;
class FieldReader;
class GameObject;
class Material;
class ParticleSystem;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {
class NodeRendererMaterialLibrary;
}

namespace Cindral::Dungeon::Entities {

// The gun glow and weapon disable that the gun platforms' and the infantry kinds' material
// parts share; each kind keeps its own fields and calls these with them.
class WeaponMaterials {
public:
    using Vfxs = std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>>;

    // The particle systems at the paths below the owner; a path without one is skipped.
    static Vfxs FindVfxs(const Brasswick::Engine::GameObject& owner, const std::vector<std::string>& paths);
    // Paths that name nothing, or an object without a particle system, fail the load.
    static void CheckVfxs(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                          const std::vector<std::string>& paths);

    // A gun starts unloaded: returns the loaded glow read from the shared material (0 and a
    // warning without one), puts every instance at 0 and clears the charge effects.
    static float UnloadAtStart(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                               const std::shared_ptr<Brasswick::Engine::Material>& gunMaterial, const Vfxs& vfxs);
    // The instances' glow to the target over 0.5 s, keyed by the part so that a load or an
    // unload stops the other first; the charge effects play when loading, stop emitting else.
    static void Glow(Brasswick::Rendering::NodeRendererMaterialLibrary& part,
                     const std::shared_ptr<Brasswick::Engine::Material>& gunMaterial, const Vfxs& vfxs, float target,
                     bool loading);
    // "_EmissionIntensity" to -4 and "_EmissionColor" to white over 0.5 s on every instance;
    // nothing running is stopped.
    static void Disable(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                        const std::shared_ptr<Brasswick::Engine::Material>& gunMaterial);
};

} // namespace Cindral::Dungeon::Entities
