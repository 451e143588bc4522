#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/ObjectRef.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Material;
class Renderer;
} // namespace Brasswick::Engine
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

class INode;

// The look of the rotating turret: its glowing mesh, the idle sweep of its pivot with its sound,
// and the explosion it breaks with. Content fields (paths below this object):
// "vfxExplosionContainer", "mesh".
class NodeVexilTurretModel : public Brasswick::Rendering::NodeRenderer3DModel, public Brasswick::Triggers::IInitializable {
public:
    static constexpr const char* SFX_MOVE_START = "event:/ANIMATIONS_PERSONNAGES/TOURELLE_VEXIL/M_Anim_TourelleN_Move_Start";
    static constexpr const char* SFX_MOVE_STOP = "event:/ANIMATIONS_PERSONNAGES/TOURELLE_VEXIL/M_Anim_TourelleN_Move_Stop";
    static constexpr const char* SFX_DEATH = "event:/ANIMATIONS_PERSONNAGES/TOURELLE_VEXIL/M_Anim_TourelleN_Death";
    static constexpr float kEnableDuration = 0.3f;
    static constexpr float kDisableDuration = 1.5f;
    static constexpr float kSweepAngleMax = 120.0f;
    static constexpr float kSweepDelayMin = 0.5f;
    static constexpr float kSweepDelayMax = 1.5f;
    static constexpr float kSweepSpeed = 45.0f;
    static constexpr float kSoundFade = 0.2f;

    NodeVexilTurretModel();
    ~NodeVexilTurretModel() override;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> mesh;
    // Run-time: the mesh's material, its authored glow, the explosion, the turret found among the
    // parents and the rotation sound.
    std::shared_ptr<Brasswick::Engine::Material> matMesh;
    float baseMatIntensity = 0.0f;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;
    INode* iNode = nullptr;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxRotationStart;

    using NodeRenderer3DModel::Initialize;
    // The explosion, inactive under its container; the glow read and put out; the turret found;
    // the rotation sound made, following the model.
    void Initialize() override;
    // Glow back over 0.3 s, then the sweep.
    void Enable();
    // Glow out over 1.5 s, then the sweep stopped.
    void Disable();
    // One sweep of the pivot: a random angle in [-120, 120] degrees added to its rotation at
    // 45 degrees/s (in-sine) after a random delay in [0.5, 1.5] s, its sound faded in when it
    // starts; when it ends the stop sound plays, the sound fades out and the next sweep starts.
    // The sweep draws from the turret's own sequence, seeded from its place in the room: an idle
    // look, it leaves the battle's shared draws (hits, spawns) as they would be without it.
    void StartRotation();
    // The stop sound, the rotation sound faded out (0.2 s) and the pivot's tweens killed.
    void StopRotation();
    // The death sound, the explosion and the end of the sweep.
    void Destroy();

    // The angle and delay the last sweep drew.
    float GetLastSweepAngle() const { return lastSweepAngle; }
    float GetLastSweepDelay() const { return lastSweepDelay; }
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override { fmodAttachable.RaiseOnUpdate(); }

private:
    std::string Describe() const;
    Brasswick::Engine::GameObject* Pivot() const;

    ComponentFmodAttachable fmodAttachable;
    std::string vfxExplosionContainerPath;
    std::string meshPath;
    // The sweep's own draws: a value in [0, 1] each.
    float NextSweepValue();

    std::uint32_t sweepState = 0x9E3779B9u;
    float lastSweepAngle = 0.0f;
    float lastSweepDelay = 0.0f;
};

} // namespace Cindral::Dungeon::Entities
