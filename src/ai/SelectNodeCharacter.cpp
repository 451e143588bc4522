/*
 * Copies the first entry of a shared list into a shared variable and reports whether that object
 * is still alive.
 */
#include "ai/SelectNodeCharacter.h"

#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

// Both variables exist from the start, so OnUpdate has something to dereference before LoadFields
// binds them.
SelectNodeCharacter::SelectNodeCharacter()
    : sharedActiveNodeCharacters(std::make_shared<Brasswick::Engine::SharedGameObjectList>()),
      sharedNodeCharacterSelected(std::make_shared<Brasswick::Engine::SharedGameObject>())
{
}

void SelectNodeCharacter::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedActiveNodeCharacters", sharedActiveNodeCharacters);
    fields.Bind("sharedNodeCharacterSelected", sharedNodeCharacterSelected);
}

Brasswick::Engine::TaskStatus SelectNodeCharacter::OnUpdate()
{
    const auto& characters = sharedActiveNodeCharacters->Value();
    // Returns before the write, so the output keeps its earlier value.
    if (characters.empty()) return Brasswick::Engine::TaskStatus::Failure;
    // Written before the liveness test, so after a Failure the output can name an object that is
    // gone.
    sharedNodeCharacterSelected->SetValue(characters.front());
    const Brasswick::Engine::GameObject* first = characters.front().Get();
    return first && !first->IsDestroyPending() ? Brasswick::Engine::TaskStatus::Success
                                               : Brasswick::Engine::TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
