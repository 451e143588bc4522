#pragma once

#include "blackbox/BlackboxConfig.h"
#include "platform/routines/Routine.h"

#include <any>
#include <string>

namespace Cindral::Dungeon::Blackbox::Tasks {

// The contract of every mission rule: a task hands the task manager a routine to run.
class ITask {
public:
    virtual ~ITask() = default;

    virtual std::string ToString() const = 0;
    virtual void CreateBy(std::string creator) = 0;
    virtual void Reset() = 0;
    virtual Brasswick::Engine::Routine Execute() = 0;
    virtual ITask& AddParam(BlackboxConfig::PARAMS name, std::any param) = 0;
    virtual const BlackboxConfig::ParamMap& GetCustoParams() const = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
