#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/IFmodAttachable.h"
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
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

// The look of a cognition pylon: a green light, a particle stream, the pylon's renderer with a
// lit and a dark material, and one of five ambient loops. Any visual part may be missing.
// Content fields: "greenLight", "dataParticle", "archive", "fmodAudioSouce" (paths below this
// object), "enableMaterial", "disableMaterial" (material names).
class NodeTacticalPointVexilArchiveModel : public Brasswick::Rendering::NodeRenderer3DModel,
                                           public Brasswick::Triggers::IInitializable,
                                           public Brasswick::Sound::IFmodAttachable {
public:
    static constexpr const char* SOUND_LOOP_PREFIX = "event:/SFX/Pylones_de_cognition/M_sfx_Pylones_de_cognition_Loop_";
    static constexpr int kSoundLoopVariants = 5;
    static constexpr float kLightDuration = 0.3f;
    static constexpr float kLoopFadeIn = 0.5f;
    static constexpr float kLoopFadeOut = 1.5f;

    NodeTacticalPointVexilArchiveModel();
    ~NodeTacticalPointVexilArchiveModel() override;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Light> greenLight;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> dataParticle;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer> archive;
    std::shared_ptr<Brasswick::Engine::Material> enableMaterial;
    std::shared_ptr<Brasswick::Engine::Material> disableMaterial;
    // The object the loop is heard from; the model's own object when unset.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> fmodAudioSouce;
    // The light's authored intensity, what Enable brings it back to.
    float defaultLightIntensity = 0.0f;
    // Made at initialisation; null before.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> soundLoop;

    // The loop variant the last initialised pylon took, shared by every pylon of the mission
    // and never reset: successive pylons play 1, 2, 3, 4, 5, 1, ...
    static inline int soundLoopIndex = 0;

    using NodeRenderer3DModel::Initialize;
    // Remembers the light's intensity and makes the next loop variant.
    void Initialize() override;

    // Lit: light back up over 0.3 s, particles on, the lit material glowing, loop in over 0.5 s.
    void Enable();
    // Dark: light down over 0.3 s, particles stopped, the dark material, loop out over 1.5 s.
    void Disable();

    // IFmodAttachable: the model's world position.
    glm::vec3 GetPosition() const override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;
    // Switched off (object deactivated or destroyed) while playing: the loop fades out.
    void OnDisable() override;

private:
    void TweenLight(float intensity);
    void SwapMaterial(const std::shared_ptr<Brasswick::Engine::Material>& material, float emission);

    std::string greenLightPath;
    std::string dataParticlePath;
    std::string archivePath;
    std::string fmodAudioSoucePath;
};

} // namespace Cindral::Dungeon::Entities
