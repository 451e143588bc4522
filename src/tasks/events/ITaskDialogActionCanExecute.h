#pragma once

#include "tasks/events/ITaskDialogAction.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// A dialog-action task that decides whether the choice holding its action may be picked.
class ITaskDialogActionCanExecute : public virtual ITaskDialogAction {
public:
    virtual bool CanExecute() = 0;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
