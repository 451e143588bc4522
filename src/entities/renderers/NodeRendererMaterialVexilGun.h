#pragma once

#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Material;
class ParticleSystem;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

// What the gun platforms' material parts share: a gun that glows while loaded. Each
// platform kind has its own class over it, so the kinds stay apart by exact class. Content
// fields: "gunMaterial" (a material name) and "vfxs" (paths below this object to the
// charge effects).
class NodeRendererMaterialVexilGun : public NodeRendererMaterialVexil {
public:
    std::shared_ptr<Brasswick::Engine::Material> gunMaterial;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem>> vfxs;
    // The glow of a loaded gun, read from the shared gun material at initialisation.
    float baseIntensity = 0.0f;

    // Base, then the gun unloaded: its instances at 0 (never the shared asset), its effects
    // cleared. Without a gun material: a warning naming the unit, and a glow of 0.
    void Initialize(Brasswick::Rendering::NodeRenderer3D* renderer) override;
    // The glow to baseIntensity over 0.5 s and the effects playing.
    void LoadWeapon();
    // The glow to 0 over 0.5 s; the effects stop emitting, their particles fade out.
    void UnloadWeapon();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    // The class name a warning gives.
    virtual const char* PartName() const = 0;

private:
    // Stops the running load or unload first (they are keyed by this part), so either
    // takes over from the other.
    void Glow(float target, bool loading);

    std::vector<std::string> vfxPaths;
};

} // namespace Cindral::Dungeon::Entities
