#include "blackbox/StepGameObjectShow.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectShow::StepGameObjectShow(Brasswick::Engine::GameObject* object) : StepItem(object)
{
    SetInstant();
}

void StepGameObjectShow::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (StandInCalls::Recording()) StandInCalls::Note(std::string("StepGameObjectShow ") + (object ? object->Name() : "(none)"));
    if (object) object->SetActive(true);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
