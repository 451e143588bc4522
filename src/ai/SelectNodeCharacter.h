#pragma once

#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Names the first object of `sharedActiveNodeCharacters` in `sharedNodeCharacterSelected`,
// leaving the list as it is. Bound to the variable the unit nodes read as
// sharedNodeControllable, it makes a side tree act with that unit. Fails on an empty list and
// when that object is gone.
class SelectNodeCharacter : public Brasswick::Engine::ConditionalNode {
public:
    SelectNodeCharacter();

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Brasswick::Engine::SharedGameObjectList> sharedActiveNodeCharacters;
    std::shared_ptr<Brasswick::Engine::SharedGameObject> sharedNodeCharacterSelected;
};

} // namespace Cindral::Dungeon::AI
