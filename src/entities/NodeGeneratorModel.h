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
class Renderer;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

// The look of the shield generator: its glowing mesh and light, its idle effect while lit, and the
// explosion it breaks with. Content fields (paths below this object): "vfxExplosionContainer",
// "meshGenerator", "lightGenerator".
class NodeGeneratorModel : public Brasswick::Rendering::NodeRenderer3DModel, public Brasswick::Triggers::IInitializable {
public:
    static constexpr float kEnableDuration = 0.3f;
    static constexpr float kDisableDuration = 1.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> meshGenerator;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Light> lightGenerator;
    // Run-time: the mesh's material, the authored glow and light, the idle effect and the explosion.
    std::shared_ptr<Brasswick::Engine::Material> matGenerator;
    float baseMatIntensity = 0.0f;
    float baseLightIntensity = 0.0f;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxIdle;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;

    using NodeRenderer3DModel::Initialize;
    // The idle effect inactive under the model and the explosion inactive under its container, both
    // at their origin; the glow and the light read and put out.
    void Initialize() override;
    // The idle effect on and playing; light and glow back over 0.3 s.
    void Enable();
    // The idle effect stopped; light and glow out over 1.5 s.
    void Disable();
    // The explosion switched on and played.
    void Destroy();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string vfxExplosionContainerPath;
    std::string meshPath;
    std::string lightPath;
};

} // namespace Cindral::Dungeon::Entities
