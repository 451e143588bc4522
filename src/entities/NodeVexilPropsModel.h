#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Light;
class Material;
class ParticleSystem;
class Renderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

// The look of an enemy prop: a glowing mesh, an idle particle system and a light, and the
// explosion it breaks with. Any of them may be missing. Content fields (paths below this
// object): "vfxExplosionContainer", "mesh", "particle", "light".
class NodeVexilPropsModel : public Brasswick::Rendering::NodeRenderer3DModel, public Brasswick::Triggers::IInitializable {
public:
    static constexpr float kFadeDuration = 1.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> mesh;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particle;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Light> light;
    // Run-time: the mesh's own material and the explosion made for this prop.
    std::shared_ptr<Brasswick::Engine::Material> mat;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;

    using NodeRenderer3DModel::Initialize;
    // The explosion, inactive under its container, and the mesh's material.
    void Initialize() override;

    // Switched off at once: no glow, no light, particles off.
    void Disable();
    // Glow and light fade out, the particles stop emitting.
    void Scan();
    // As Scan, and the explosion plays.
    void Destroy();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string vfxExplosionContainerPath;
    std::string meshPath;
    std::string particlePath;
    std::string lightPath;
};

} // namespace Cindral::Dungeon::Entities
