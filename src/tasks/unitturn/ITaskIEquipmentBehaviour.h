#pragma once

#include "blackbox/ITask.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
class IEquipmentBehaviour;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A task an equipment behaviour hands out for one of its moments, told which item and which
// behaviour it acts for before it runs.
class ITaskIEquipmentBehaviour : public virtual Blackbox::Tasks::ITask {
public:
    virtual void SetEquipmentBehaviour(std::shared_ptr<Data::IEquipment> equipment,
                                       std::shared_ptr<Data::IEquipmentBehaviour> equipmentBehaviour) = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
