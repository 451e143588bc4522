/*
 * Takes a sarcophagus model from its closed look to its opening. LoadFields stores the content
 * paths, Awake turns them into object references and sets the closed look, and Open works through
 * those references, so Awake has to run first. The glowing material is not kept: Awake and Open
 * each look it up again from the first mesh renderer. A missing part skips only its own share of
 * the opening.
 */
#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "vfx/VFX.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* PART = "NodeRenderer3DModelSarcophagus";
constexpr const char* OPEN_SOUND = "event:/SFX/Object/M_SFX_Object_SarcophageOpen";
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
constexpr const char* INTERACTIVE = "_Interactive";
constexpr float IDLE_EMISSION = 5.0f;
constexpr float DOOR_HEIGHT = -2.5f;
constexpr float DOOR_DURATION = 3.5f;
constexpr float EMISSION_FADE = 0.5f;

// The glowing material: the own instance of the first mesh renderer below the model.
std::shared_ptr<Material> GlowMaterial(const GameObject& model)
{
    // Null when the model has no mesh renderer, so both callers test the result before writing to
    // it.
    MeshRenderer* mesh = model.GetComponentInChildren<MeshRenderer>(true);
    return mesh ? mesh->GetMaterial() : nullptr;
}

} // namespace

void NodeRenderer3DModelSarcophagus::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    // The current value is passed as the default, so a field left out of the content keeps the
    // path as it was.
    doorPath = fields.GetString("door", doorPath);
    vfxIdlePath = fields.GetString("vfxIdle", vfxIdlePath);
    vfxOpenPath = fields.GetString("vfxOpen", vfxOpenPath);
}

void NodeRenderer3DModelSarcophagus::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    RendererParts::CheckPath(fields, owner, "door", doorPath);
    RendererParts::CheckPath(fields, owner, "vfxIdle", vfxIdlePath);
    RendererParts::CheckPath(fields, owner, "vfxOpen", vfxOpenPath);
    const GameObject* idle = RendererParts::Find(owner, vfxIdlePath);
    // Only an object that was found is checked for its component, so a path leading nowhere adds
    // no component error.
    if (idle && !idle->GetComponent<ParticleSystem>()) fields.Fail("vfxIdle", "'" + vfxIdlePath + "' has no particle system");
    const GameObject* open = RendererParts::Find(owner, vfxOpenPath);
    if (open && !open->GetComponent<Effects::VFX>()) fields.Fail("vfxOpen", "'" + vfxOpenPath + "' has no effect");
}

void NodeRenderer3DModelSarcophagus::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (!doorPath.empty()) door = RendererParts::Find(owner, doorPath);
    if (GameObject* idle = RendererParts::Find(owner, vfxIdlePath)) vfxIdle = idle->GetComponent<ParticleSystem>();
    if (GameObject* open = RendererParts::Find(owner, vfxOpenPath)) vfxOpen = open->GetComponent<Effects::VFX>();

    if (ParticleSystem* idle = vfxIdle.Get()) idle->GetGameObject()->SetActive(true);
    // The open effect's object stays inactive until Open, which has to activate it before playing
    // it.
    if (Effects::VFX* open = vfxOpen.Get()) open->GetGameObject()->SetActive(false);
    if (const auto glow = GlowMaterial(owner)) {
        glow->SetFloat(EMISSION_INTENSITY, IDLE_EMISSION);
    } else {
        RendererParts::WarnMissing(*this, PART, "mesh renderer", "the sarcophagus does not glow");
    }
}

void NodeRenderer3DModelSarcophagus::Open(std::function<void()> callback)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), OPEN_SOUND);

    if (GameObject* lid = door.Get()) {
        // Axis 1 is the height. The lid takes 3.5 s and the glow 0.5 s, so the callback comes
        // about 3 s after the glow is out.
        auto slide = Tweens::MoveAxis(lid->GetTransform(), 1, DOOR_HEIGHT, DOOR_DURATION, true);
        slide->SetEase(Ease::Linear);
        if (callback) slide->OnComplete(std::move(callback));
    } else {
        // The caller's sequence waits on the callback: without a lid to move, it goes on now.
        RendererParts::WarnMissing(*this, PART, "door", "the sarcophagus opens without moving its lid");
        // Runs at once, inside this call, so the caller's next step happens before the effects and
        // the glow below change.
        if (callback) callback();
    }

    if (ParticleSystem* idle = vfxIdle.Get()) idle->Stop();
    if (Effects::VFX* open = vfxOpen.Get()) {
        open->GetGameObject()->SetActive(true);
        open->Play();
    }

    const auto glow = GlowMaterial(*GetGameObject());
    // Leaving here also skips the interactive flag, since that is a property of the same material.
    if (!glow) {
        RendererParts::WarnMissing(*this, PART, "mesh renderer", "nothing to fade");
        return;
    }
    MaterialTweens::Float(glow, EMISSION_INTENSITY, 0.0f, EMISSION_FADE);
    glow->SetInt(INTERACTIVE, 0);
}

} // namespace Cindral::Dungeon::Entities
