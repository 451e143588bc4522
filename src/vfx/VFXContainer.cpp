#include "vfx/VFXContainer.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

void VFXContainer::Play()
{
    playing = true;
    elapsed = 0.0f;
}

void VFXContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    duration = fields.GetFloat("duration", duration);
}

void VFXContainer::Update()
{
    if (!playing) return;
    elapsed += Brasswick::Engine::Time::DeltaTime();
    OnUpdated.Invoke(this);
    if (playing && SequenceDone()) Complete();
}

void VFXContainer::Complete()
{
    playing = false;
    OnCompleted.Invoke(this);
    Brasswick::Engine::GameObject::Destroy(GetGameObject());
}

} // namespace Cindral::Dungeon::Effects
