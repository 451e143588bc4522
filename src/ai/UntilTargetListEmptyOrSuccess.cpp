/*
 * Repeats a child over a shared target list through one flag, which CanExecute returns and the
 * callbacks lower.
 */
#include "ai/UntilTargetListEmptyOrSuccess.h"

#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UntilTargetListEmptyOrSuccess::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("targetList", targetList);
}

void UntilTargetListEmptyOrSuccess::OnStart()
{
    DecoratorNode::OnStart();
    // A finished run leaves the flag false, so a restarted node would not run its child without
    // this.
    shouldContinue = true;
}

void UntilTargetListEmptyOrSuccess::OnChildExecuted(Brasswick::Engine::TaskStatus childResult)
{
    if (childResult == Brasswick::Engine::TaskStatus::Success) {
        shouldContinue = false;
    }
    // Checked after the child has run, so a list it has just emptied ends the loop even when it
    // failed.
    CheckList();
}

void UntilTargetListEmptyOrSuccess::OnEnd()
{
    CheckList();
}

void UntilTargetListEmptyOrSuccess::CheckList()
{
    if (!targetList || targetList->Value().empty()) {
        shouldContinue = false;
    }
}

} // namespace Cindral::Dungeon::AI
