#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

class NodeVexilTurretCross;

// The look of the cross turret: its glowing meshes, its particle systems and the explosion it
// breaks with; it neither turns nor sounds. Content fields (paths below this object):
// "vfxExplosionContainer", "meshes" and "particles" (lists of paths).
class NodeVexilTurretCrossModel : public Brasswick::Rendering::NodeRenderer3DModel,
                                  public Brasswick::Triggers::IInitializable {
public:
    static constexpr float kEnableDuration = 0.3f;
    static constexpr float kDisableDuration = 1.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer>> meshes;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>> particles;
    // Run-time: the meshes' materials, the glow every one of them fades back to (the last mesh's
    // authored value) and the explosion.
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> matMeshes;
    float baseMatIntensity = 0.0f;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;

    using NodeRenderer3DModel::Initialize;
    // The explosion, inactive under its container; every material's glow read and put out; the
    // particle systems switched off.
    void Initialize() override;
    // Every material back to the glow over 0.3 s; the particle systems on and playing.
    void Enable();
    // Every material out over 1.5 s; the particle systems stop emitting.
    void Disable();
    // The explosion switched on and played.
    void Destroy();
    // Shows the weapon of each side the turret has, hides the others: bottom, left, top, right.
    void RefreshWeapons(NodeVexilTurretCross* node);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string vfxExplosionContainerPath;
    std::vector<std::string> meshPaths;
    std::vector<std::string> particlePaths;
};

} // namespace Cindral::Dungeon::Entities
