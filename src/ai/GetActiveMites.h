#pragma once

#include "ai/ConditionalPlayer.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Lists, in `sharedActiveNodeControllables`, the objects of the side's swarms the AI may still
// play this turn: units of exactly the class NodeMites (its variants are not taken), in
// registry order. The list is emptied at every start; fails when it stays empty.
class GetActiveMites : public ConditionalPlayer {
public:
    GetActiveMites();

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Brasswick::Engine::SharedGameObjectList> sharedActiveNodeControllables;
};

} // namespace Cindral::Dungeon::AI
