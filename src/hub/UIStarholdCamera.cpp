/*
 * Plays the glitch by handing a private material copy to the post effect on its own object, and
 * shakes a sector's camera with a rotation tween. The copy also identifies the effect: IsGlitching
 * compares it with what the post effect was played from, so another effect on the same object does
 * not count. Start sets the static instance that GetCamera reads.
 */
#include "hub/UIStarholdCamera.h"

#include "framework/camera/CameraShake.h"
#include "hub/IStarholdSector.h"
#include "hub/IStarholdWindow.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "ui/mission/UIPostFX.h"

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;
using Dungeon::UI::UIPostFX;

void UIStarholdCamera::Start()
{
    TakeGlitchCopy();
    instance = this;
    uiCamera = GetGameObject()->GetComponent<Brasswick::Engine::Camera>();
}

void UIStarholdCamera::OnDestroy()
{
    glitchCopy.reset();
    // Cleared only if it still points here, so a camera that started later keeps its place.
    if (instance.Get() == this) instance = nullptr;
}

void UIStarholdCamera::TakeGlitchCopy()
{
    // Repeated calls are harmless once a copy exists. Glitch calls this again in case Start found
    // no application or could not load the material.
    if (glitchCopy || glitchMaterial.empty()) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    if (std::shared_ptr<Brasswick::Engine::Material> shared = app->Render().Content().LoadMaterial(glitchMaterial)) {
        // Changes made to the copy while it plays do not reach other users of the shared material.
        glitchCopy = shared->Copy();
    }
}

void UIStarholdCamera::Glitch()
{
    TakeGlitchCopy();
    UIPostFX* post = GetGameObject()->GetComponent<UIPostFX>();
    if (!post) {
        Brasswick::Engine::Log::Warning("[UIStarholdCamera] '" + GetGameObject()->Name() +
                                        "' has no UIPostFX to play the glitch on");
        return;
    }
    post->Play(glitchCopy, kGlitchDuration);
}

bool UIStarholdCamera::IsGlitching() const
{
    const UIPostFX* post = GetGameObject()->GetComponent<UIPostFX>();
    return post && glitchCopy && post->IsPlaying() && post->PlayedFrom() == glitchCopy;
}

std::string UIStarholdCamera::ActiveMaterial() const { return IsGlitching() ? glitchMaterial : std::string(); }

Brasswick::Engine::Camera* UIStarholdCamera::GetCamera()
{
    UIStarholdCamera* camera = instance.Get();
    return camera ? camera->uiCamera.Get() : nullptr;
}

void UIStarholdCamera::Shake(IStarholdWindow* window)
{
    IStarholdSector* sector = window ? window->GetSector() : nullptr;
    GameObject* object = sector ? sector->GetGameObject() : nullptr;
    if (!object) return;
    auto* shake = object->GetComponentInChildren<Brasswick::Camera::CameraShake>(true);
    if (!shake) return;
    // The CameraShake component only marks which transform to turn; the tween does the shaking.
    Brasswick::Engine::Tweens::ShakeRotation(shake->GetGameObject()->GetTransform(), kShakeDuration,
                                             glm::vec3(kShakeStrength), kShakeVibrato, kShakeRandomness, true);
}

void UIStarholdCamera::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    glitchMaterial = fields.GetString("glitchMaterial", glitchMaterial);
}

} // namespace Cindral::Hub
