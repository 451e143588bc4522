#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
class ParticleSystem;
class Renderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// One end post of a laser barrier's line. It starts dark with its particles hidden; switched on
// it lights back up to the glow authored on its material in 0.3 s and plays its particles,
// switched off it stops emitting and goes dark in 1.5 s. A missing mesh or particle system
// leaves that part out.
//
// Content fields (paths below this object): "mesh" (the renderer whose material glows),
// "particle" (the particle system).
class NodeBarrierFence : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    static constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
    static constexpr float kEnableDuration = 0.3f;
    static constexpr float kDisableDuration = 1.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> mesh;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particle;
    // Run-time: the renderer's own material instance and the glow authored on it.
    std::shared_ptr<Brasswick::Engine::Material> matFence;
    float baseMatIntensity = 0.0f;

    // Takes the mesh's own material, keeps its glow and puts it out; hides the particles.
    void Initialize() override;
    void Enable();
    void Disable();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string meshPath;
    std::string particlePath;
};

} // namespace Cindral::Dungeon::Entities
