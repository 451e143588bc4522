#pragma once

#include "ai/ConditionalPlayer.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Lists, in `sharedActiveNodeControllables`, the objects of the side's units the AI may still
// play this turn, in the dungeon's unit order when it has one, else in registry order. The
// list is emptied at every start; fails when it stays empty.
class GetActiveINodeControllable : public ConditionalPlayer {
public:
    GetActiveINodeControllable();

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Brasswick::Engine::SharedGameObjectList> sharedActiveNodeControllables;
};

} // namespace Cindral::Dungeon::AI
