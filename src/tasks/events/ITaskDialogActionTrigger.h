#pragma once

#include "tasks/events/ITaskDialogAction.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// A dialog-action task that carries its action out.
class ITaskDialogActionTrigger : public virtual ITaskDialogAction {};

} // namespace Cindral::Dungeon::Exploration::Tasks
