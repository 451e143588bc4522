#pragma once

#include "blackbox/ITaskFactory.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {

// The typed form of a task factory: GetTypedTask builds a T, GetTask hands it on.
template <class T>
class ITaskFactoryOf : public virtual ITaskFactory {
public:
    virtual std::shared_ptr<T> GetTypedTask() = 0;
    std::shared_ptr<ITask> GetTask() override { return GetTypedTask(); }
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
