#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Battle::Tasks {

// A task a battle room hands the battle at one of its hook points (after the battle's
// initialisation, after a restore, after a cinematic); the battle resets it before each run.
class ITaskTriggerable : public virtual Blackbox::Tasks::ITask {};

} // namespace Cindral::Dungeon::Battle::Tasks
