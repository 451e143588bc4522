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

// The look of the lord Ashbarad's pillar: a glowing mesh and a light that start dark, an idle
// glow switched on while the lord draws on the pillar, and the explosion it breaks with. Each
// switch cuts the fades of the one before. A missing part is warned about once, naming the
// object and the field, and left out. Content fields (paths below this object):
// "vfxExplosionContainer", "mesh", "light".
class NodeAshbaradPillarModel : public Brasswick::Rendering::NodeRenderer3DModel,
                                public Brasswick::Triggers::IInitializable {
public:
    static constexpr float kEnableDuration = 0.3f;
    static constexpr float kDisableDuration = 1.5f;
    static constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> meshGenerator;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Light> lightGenerator;
    // Run-time: the mesh's own material, the authored glow and light, and the two effects.
    std::shared_ptr<Brasswick::Engine::Material> matGenerator;
    float baseMatIntensity = 0.0f;
    float baseLightIntensity = 0.0f;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxIdle;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;

    using NodeRenderer3DModel::Initialize;
    // Makes the idle glow (under this object) and the explosion (under its container), both
    // inactive, keeps the authored glow and light and puts both out.
    void Initialize() override;

    // The idle glow plays; light and glow come back in 0.3 s.
    void Enable();
    // The idle glow stops emitting and stays; light and glow fade out in 1.5 s.
    void Disable();
    // The explosion plays, then as Disable.
    void Destroy();
    // Dark at once, its fades cut and its idle glow stopped: a restored battle's dead pillar.
    void Darken();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void FadeTo(float lightIntensity, float matIntensity, float duration);
    Effects::VFX* MakeEffect(const std::string& path, const char* field, Brasswick::Engine::GameObject* parent);

    std::string vfxExplosionContainerPath;
    std::string meshPath;
    std::string lightPath;
};

} // namespace Cindral::Dungeon::Entities
