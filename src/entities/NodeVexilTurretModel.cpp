/*
 * Runs the rotating turret's glow, idle sweep, sounds and explosion. Awake resolves the content
 * paths; Initialize then prepares the explosion, the material, the sweep's random sequence and the
 * sound. Enable starts a chain in which each finished sweep starts the next, and StopRotation,
 * reached from both Disable and Destroy, breaks it. Initialize has to come first, because the
 * fades need matMesh and the pivot is found through iNode.
 */
#include "entities/NodeVexilTurretModel.h"

#include "entities/INode.h"
#include "entities/SceneObjectPath.h"
#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
} // namespace

// The sound object exists from construction, but its event is made only in Initialize.
NodeVexilTurretModel::NodeVexilTurretModel()
    : sfxRotationStart(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      fmodAttachable(this)
{
}

// Defined here, where FmodEventInstance is a complete type, as the unique_ptr needs that to delete
// it.
NodeVexilTurretModel::~NodeVexilTurretModel() = default;

std::string NodeVexilTurretModel::Describe() const
{
    return "Turret model " + SceneObjectPath(*GetGameObject());
}

void NodeVexilTurretModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
    meshPath = fields.GetString("mesh", meshPath);
}

void NodeVexilTurretModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    RendererParts::CheckPath(fields, *GetGameObject(), "vfxExplosionContainer", vfxExplosionContainerPath);
    RendererParts::CheckPath(fields, *GetGameObject(), "mesh", meshPath);
}

void NodeVexilTurretModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (!vfxExplosionContainerPath.empty()) vfxExplosionContainer = RendererParts::Find(owner, vfxExplosionContainerPath);
    // An empty path leaves the mesh unset, even if the lookup returns an object for it.
    if (GameObject* found = RendererParts::Find(owner, meshPath); found && !meshPath.empty()) mesh = found->GetComponent<Renderer>();
}

void NodeVexilTurretModel::Initialize()
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->vexilPropDestroyed : std::string();
    if (Effects::VFX* effect = path.empty() ? nullptr : Effects::VFXManager::Get<Effects::VFX>(path)) {
        GameObject* container = vfxExplosionContainer.Get() ? vfxExplosionContainer.Get() : GetGameObject();
        effect->GetGameObject()->SetParent(container, false);
        effect->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        effect->GetGameObject()->SetActive(false);
        vfxExplosion = effect;
    }
    if (Renderer* renderer = mesh.Get()) matMesh = renderer->GetMaterial();
    if (matMesh) {
        baseMatIntensity = matMesh->GetFloat(EMISSION_INTENSITY);
        // The authored glow must be read before this, or Enable would fade to 0.
        matMesh->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
    iNode = GetGameObject()->GetComponentInParent<INode>(true);
    // Seeded from where the turret stands, so a room replays its sweeps alike.
    const glm::vec3 at = GetGameObject()->GetTransform().Position();
    // Unsigned products: they wrap where signed ones would overflow.
    sweepState ^= static_cast<std::uint32_t>(static_cast<int>(at.x * 2.0f)) * 73856093u ^
                  static_cast<std::uint32_t>(static_cast<int>(at.z * 2.0f)) * 19349663u;
    // Zero is the one state xorshift never leaves: every draw would be 0, giving -120 degrees
    // after 0.5 s each time. The seed above doubles and truncates the position, so it changes in
    // half-unit steps: x = 3.5 and x = 3.6 both give 7.
    if (sweepState == 0) sweepState = 0x9E3779B9u;
    if (!sfxRotationStart->Create(SFX_MOVE_START, &fmodAttachable)) {
        Log::Warning(Describe() + ": its rotation sound '" + std::string(SFX_MOVE_START) + "' cannot be made; it sweeps silently");
    }
}

float NodeVexilTurretModel::NextSweepValue()
{
    // xorshift32
    sweepState ^= sweepState << 13;
    sweepState ^= sweepState >> 17;
    sweepState ^= sweepState << 5;
    // Dropping the low 8 bits leaves 24, which a float holds exactly. Both ends can occur: a
    // shifted value of 0xFFFFFF gives 1, and a state below 256 gives 0.
    return static_cast<float>(sweepState >> 8) / static_cast<float>(0xFFFFFF);
}

// Null also when no INode was found among the parents; both callers then skip their tween work.
GameObject* NodeVexilTurretModel::Pivot() const
{
    // The node has its pivot once it is prepared.
    return iNode && iNode->Get() ? iNode->GetPivot() : nullptr;
}

void NodeVexilTurretModel::Enable()
{
    if (matMesh) {
        MaterialTweens::StopTweens(*matMesh);
        MaterialTweens::Float(matMesh, EMISSION_INTENSITY, baseMatIntensity, kEnableDuration);
    }
    StartRotation();
}

void NodeVexilTurretModel::Disable()
{
    if (matMesh) {
        MaterialTweens::StopTweens(*matMesh);
        MaterialTweens::Float(matMesh, EMISSION_INTENSITY, 0.0f, kDisableDuration);
    }
    StopRotation();
}

void NodeVexilTurretModel::StartRotation()
{
    GameObject* pivot = Pivot();
    // The chain ends here without a pivot, and nothing retries until StartRotation is called
    // again.
    if (!pivot) return;
    // The angle takes the first draw and the delay the second, so swapping them changes the
    // replayed sequence. Draws of 0.75 and 0.25 give -120 + 240 * 0.75 = 60 degrees after 0.5 + 1
    // * 0.25 = 0.75 s.
    lastSweepAngle = -kSweepAngleMax + 2.0f * kSweepAngleMax * NextSweepValue();
    lastSweepDelay = kSweepDelayMin + (kSweepDelayMax - kSweepDelayMin) * NextSweepValue();
    Transform& transform = pivot->GetTransform();
    // Keeps one sweep per pivot: a second StartRotation replaces the pending tween instead of
    // adding to it.
    Tweens::KillByTarget(&transform);
    // The callbacks hold a reference, not this, because they may fire after the model is gone;
    // Get() then gives null and they do nothing.
    ObjectRef<NodeVexilTurretModel> self = this;
    auto tween = Tweens::RotateBy(transform, glm::vec3(0.0f, lastSweepAngle, 0.0f), kSweepSpeed, true);
    // Speed-based makes kSweepSpeed a rate, not a duration: 90 degrees at 45 degrees/s take 2 s.
    tween->SetSpeedBased().SetEase(Ease::InSine).SetDelay(lastSweepDelay);
    tween->OnStart([self] {
        if (NodeVexilTurretModel* model = self.Get()) model->sfxRotationStart->Start(kSoundFade);
    });
    tween->OnComplete([self] {
        NodeVexilTurretModel* model = self.Get();
        if (!model) return;
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(model->GetGameObject(), SFX_MOVE_STOP);
        model->sfxRotationStart->Stop(kSoundFade);
        model->StartRotation();
    });
}

void NodeVexilTurretModel::StopRotation()
{
    // Plays on each call, even when the sweep was still waiting out its delay or there is no
    // pivot.
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), SFX_MOVE_STOP);
    if (sfxRotationStart && sfxRotationStart->IsValid()) sfxRotationStart->Stop(kSoundFade);
    // The next sweep starts from OnComplete, so killing the tween before it completes is what ends
    // the chain.
    if (GameObject* pivot = Pivot()) Tweens::KillByTarget(&pivot->GetTransform());
}

void NodeVexilTurretModel::Destroy()
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), SFX_DEATH);
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
    // Adds the stop sound to the death sound, and keeps a broken turret from sweeping on.
    StopRotation();
}

} // namespace Cindral::Dungeon::Entities
