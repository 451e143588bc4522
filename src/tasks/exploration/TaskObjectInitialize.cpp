#include "tasks/exploration/TaskObjectInitialize.h"

#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskObjectInitialize::TaskObjectInitialize(Brasswick::Engine::Component* component)
    : object(component ? component->GetGameObject() : nullptr)
{
}

Brasswick::Engine::Routine TaskObjectInitialize::Execute()
{
    Brasswick::Engine::GameObject* target = object.Get();
    if (target) Initialize(*target);
    co_return;
}

void TaskObjectInitialize::Initialize(Brasswick::Engine::GameObject& object)
{
    for (auto* setupable : object.GetComponentsInChildren<Brasswick::Triggers::ISetupable>(true)) {
        setupable->Setup();
    }
    // Listed again after each pass: a set-up or preparation may have added components.
    for (auto* preparable : object.GetComponentsInChildren<Brasswick::Triggers::IPreparable>(true)) {
        preparable->Prepare();
    }
    for (auto* initializable : object.GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true)) {
        initializable->Initialize();
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
