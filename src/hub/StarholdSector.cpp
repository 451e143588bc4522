/*
 * Gives a hub sector its ambience. Init creates the sound from the event name read by LoadFields,
 * Select fades it in and OnDisable fades it out, so Init has to run before Select for anything to
 * be heard.
 */
#include "hub/StarholdSector.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

Brasswick::Engine::Routine StarholdSector::Init()
{
    CreateAmbiance();
    co_return;
}

bool StarholdSector::IsEnable()
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    // A sector under an inactive parent counts as not enabled.
    return object && object->ActiveInHierarchy();
}

void StarholdSector::Select()
{
    StartAmbiance();
}

void StarholdSector::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    fmodAmbianceEvent = fields.GetString("fmodAmbianceEvent", fmodAmbianceEvent);
}

void StarholdSector::CreateAmbiance()
{
    // A sector with no ambience authored stays quiet.
    if (fmodAmbianceEvent.empty() || ambiance.Create(fmodAmbianceEvent)) return;
    Brasswick::Engine::Log::Warning("[StarholdSector] '" + GetGameObject()->Name() + "': the ambience '" +
                                    fmodAmbianceEvent + "' cannot be played; the sector stays quiet");
}

void StarholdSector::StartAmbiance()
{
    ambiance.Start(kAmbianceFadeIn);
}

void StarholdSector::OnDisable()
{
    // Hiding the sector's object is enough to fade its ambience out.
    ambiance.Stop(kAmbianceFadeOut);
}

} // namespace Cindral::Hub
