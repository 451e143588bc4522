#pragma once

#include "ai/SharedListINodeDestroyable.h"
#include "platform/behaviour/DecoratorNode.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Runs its child again and again until one run succeeds or `targetList` is used up; the child
// takes one entry off the list each run. The child always runs once, an empty list included.
// Its result is the child's last.
class UntilTargetListEmptyOrSuccess : public Brasswick::Engine::DecoratorNode {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // Stops the repetition when the list is missing or empty.
    void CheckList();

protected:
    void OnStart() override;
    bool CanExecute() override { return shouldContinue; }
    void OnChildExecuted(Brasswick::Engine::TaskStatus childResult) override;
    void OnEnd() override;

    bool shouldContinue = true;
    std::shared_ptr<SharedListINodeDestroyable> targetList;
};

} // namespace Cindral::Dungeon::AI
