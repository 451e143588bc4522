/*
 * Start either plays the sound straight away or hands the time manager a callback for later. Both
 * ways end in PlayOn, which looks the target up again at that moment. The unnamed float of the
 * constructor is ignored.
 */
#include "blackbox/StepFmodEventPlayOneShotAttached.h"

#include "blackbox/OneShotSounds.h"
#include "blackbox/StepWarnings.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

namespace {

void PlayOn(const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>& target, const std::string& path)
{
    if (Brasswick::Engine::GameObject* object = target.Get()) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, path);
    }
}

} // namespace

StepFmodEventPlayOneShotAttached::StepFmodEventPlayOneShotAttached(std::string path,
                                                                   Brasswick::Engine::GameObject* target, float)
    : StepItem(std::move(path)), target(target)
{
}

StepFmodEventPlayOneShotAttached& StepFmodEventPlayOneShotAttached::SetDelay(float value)
{
    delay = value;
    return *this;
}

void StepFmodEventPlayOneShotAttached::Start()
{
    // A target already gone is reported even when a delay is set, so nothing is scheduled for it.
    if (!target) {
        StepWarnings::Missing(*this, "scene object");
        return;
    }
    if (delay > 0.0f) {
        if (!OneShotSounds::HasTimeManager(*this)) return;
        // The callback captures copies of the reference and the path, not the step, so it stays
        // valid if the step is destroyed first.
        Brasswick::Utils::TimeManager::Delay(delay, [target = target, path = item] { PlayOn(target, path); });
        return;
    }
    PlayOn(target, item);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
