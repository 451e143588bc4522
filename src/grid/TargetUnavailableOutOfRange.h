#pragma once

#include "grid/ITargetUnavailable.h"

namespace Cindral::Dungeon::Grids {

// No point of the candidate lies in the rule's area from any search origin.
template <class S, class T>
class TargetUnavailableOutOfRange : public ITargetUnavailable<S, T> {
public:
    TargetUnavailableOutOfRange(S* source, T* target) : ITargetUnavailable<S, T>(source, target) {}
};

} // namespace Cindral::Dungeon::Grids
