/*
 * Plays a looping sound event for the life of its object, fading it in at Start and out at
 * OnDestroy, then plays a closing one-shot. The instance receives this component at creation and
 * is released on destruction, directly or through a tween that outlasts the fade.
 */
#include "scene/FmodEventLoop.h"

#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Scene {

FmodEventLoop::FmodEventLoop() = default;
FmodEventLoop::~FmodEventLoop() = default;

glm::vec3 FmodEventLoop::GetPosition() const { return GetTransform()->Position(); }

void FmodEventLoop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    loopEvent = fields.GetString("loopEvent", loopEvent);
    onEndEvent = fields.GetString("onEndEvent", onEndEvent);
    startFade = fields.GetFloat("startFade", startFade);
    stopFade = fields.GetFloat("stopFade", stopFade);
}

void FmodEventLoop::Start()
{
    instance = std::make_shared<Brasswick::Sound::FmodEventInstance>(loopEvent, this);
    instance->Start(startFade);
}

// Hands each frame's time step to whatever has subscribed to OnUpdate.
void FmodEventLoop::Update() { OnUpdate.Invoke(Brasswick::Engine::Time::DeltaTime()); }

void FmodEventLoop::OnDestroy()
{
    if (instance) {
        instance->Stop(stopFade);
        // The wrapper's fade dies with it: a tween of the same length, made after the fade
        // (tweens advance in creation order), keeps it alive until the fade has stopped it.
        if (stopFade > 0.0f && instance->IsValid()) {
            // Moving the pointer out leaves the member null, so the reset below cannot release the
            // sound early.
            std::shared_ptr<Brasswick::Sound::FmodEventInstance> fading = std::move(instance);
            float elapsed = 0.0f;
            // The animated value is thrown away; what counts is the setter's captured pointer,
            // which lives as long as the tween does.
            Brasswick::Engine::Tweens::To<float>([elapsed] { return elapsed; }, [fading](const float&) {}, 1.0f,
                                                 stopFade);
        }
        instance.reset();
    }
    // The closing sound starts together with the fade-out, not after it, and is requested even if
    // Start never made an instance.
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), onEndEvent);
}

} // namespace Cindral::Scene
