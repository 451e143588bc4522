#pragma once

// Which task the task manager runs as its main task.

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"

#include <memory>

namespace MainTask {

// The main task is a T (subclasses count).
template <class T>
bool Is()
{
    return std::dynamic_pointer_cast<T>(Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) != nullptr;
}

} // namespace MainTask
