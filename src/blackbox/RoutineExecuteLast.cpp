#include "blackbox/RoutineExecuteLast.h"

#include "blackbox/BlackboxRoutine.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox {

using Brasswick::Engine::IRoutine;
using Brasswick::Engine::YieldValue;

bool RoutineExecuteLast::MoveNext()
{
    if (!current.IsNothing()) {
        current = YieldValue();
        return false;
    }
    if (routine->GetRoutines().empty()) {
        return false;
    }
    // A copy: the top must stay alive through its own advance, whatever it does to the stack.
    const std::shared_ptr<IRoutine> top = routine->GetRoutines().back();
    IRoutine* next = routine->Execute(top);
    if (!next) {
        return false;
    }
    current = YieldValue(std::shared_ptr<IRoutine>(std::shared_ptr<IRoutine>(), next));
    return true;
}

} // namespace Cindral::Dungeon::Blackbox
