#include "ui/UIEndingMusicTimeline.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

void UIEndingMusicTimeline::OnEnable()
{
    if (!evtInstance) evtInstance = std::make_shared<Brasswick::Sound::FmodEventInstance>(musicEvent);
    evtInstance->Start(0.0f);
}

void UIEndingMusicTimeline::OnDestroy()
{
    if (!evtInstance) return;
    // The wrapper goes with the cue; the event still fades out on the audio's side.
    evtInstance->Stop(kFadeOut);
}

void UIEndingMusicTimeline::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    musicEvent = fields.GetString("musicEvent", musicEvent);
}

} // namespace Cindral::Dungeon::UI
