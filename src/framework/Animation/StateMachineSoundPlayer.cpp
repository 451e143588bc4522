#include "framework/Animation/StateMachineSoundPlayer.h"

#include "framework/sound/IFmodSoundObject.h"
#include "framework/Utils/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "framework/sound/FmodExtensions.h"

#include <functional>
#include <utility>

namespace Brasswick::Animation {

namespace {

// Runs `play` with the animator's object now, or after `delay` seconds of game time. A
// delayed play is dropped when the object is gone by then: there is nothing left to follow.
void PlayAfter(float delay, Engine::Animator& animator, std::function<void(Engine::GameObject*)> play)
{
    if (delay <= 0.0f) {
        play(animator.GetGameObject());
        return;
    }
    Utils::TimeManager::Delay(delay, [play = std::move(play),
                                      object = Engine::ObjectRef<Engine::GameObject>(animator.GetGameObject())] {
        if (Engine::GameObject* live = object.Get()) play(live);
    });
}

void PlayPath(Engine::GameObject* object, const std::string& path)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, path);
}

} // namespace

void StateMachineSoundPlayer::Play(const std::shared_ptr<Sound::IFmodSoundObject>& sfx, Engine::Animator& animator)
{
    if (!sfx) return;
    PlayAfter(sfx->GetDelay(), animator, [sfx](Engine::GameObject* object) { PlayPath(object, sfx->GetFmodEventName()); });
}

void StateMachineSoundPlayer::PlayPathAfter(std::string path, float delay, Engine::Animator& animator)
{
    PlayAfter(delay, animator, [path = std::move(path)](Engine::GameObject* object) { PlayPath(object, path); });
}

} // namespace Brasswick::Animation
