#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// Starts at once beside everything else; never replaces the main task, filed nowhere.
class ITaskInstant : public virtual ITask {};

} // namespace Cindral::Dungeon::Blackbox::Tasks
