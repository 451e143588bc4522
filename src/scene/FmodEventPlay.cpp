/*
 * Plays one attached sound for the object, either straight from Start or through a routine that
 * waits first.
 */
#include "scene/FmodEventPlay.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Scene {

void FmodEventPlay::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    fmodEvent = fields.GetString("fmodEvent", fmodEvent);
    delay = fields.GetFloat("delay", delay);
}

void FmodEventPlay::Start()
{
    if (delay > 0.0f) {
        StartRoutine(PlayLater());
    } else {
        FmodExtensions::SafePlayOneShotAttached(GetGameObject(), fmodEvent);
    }
}

Brasswick::Engine::Routine FmodEventPlay::PlayLater()
{
    co_yield Brasswick::Engine::WaitForSeconds(delay);
    // The path is read after the wait, so a change to fmodEvent during the delay decides what
    // plays.
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), fmodEvent);
}

} // namespace Cindral::Scene
