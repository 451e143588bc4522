#include "scene/TimelineFmodEvent.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Scene {

TimelineFmodEvent::TimelineFmodEvent() = default;
TimelineFmodEvent::~TimelineFmodEvent() = default;

void TimelineFmodEvent::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    musicEvent = fields.GetString("musicEvent", musicEvent);
}

void TimelineFmodEvent::OnEnable()
{
    if (!evtInstance) evtInstance = std::make_unique<Brasswick::Sound::FmodEventInstance>(musicEvent);
    evtInstance->Start(0.0f);
}

void TimelineFmodEvent::OnDestroy()
{
    if (!evtInstance) return;
    evtInstance->Stop(STOP_FADE);
    // The fade lives in the instance: it is kept until the fade is over, past this object.
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> fading(std::move(evtInstance));
    Brasswick::Utils::TimeManager::Delay(STOP_FADE, [fading] {});
}

} // namespace Cindral::Scene
