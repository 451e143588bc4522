#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/unitturn/ITaskIEquipmentBehaviour.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Data {
class IEquipment;
class IEquipmentBehaviour;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Base of the tasks that a behaviour of kind T hands out: it keeps the item and the behaviour,
// and each concrete task writes its Execute.
template <class T>
class TaskIEquipmentBehaviour : public Blackbox::Tasks::Task,
                                public virtual Blackbox::Tasks::ITaskInstant,
                                public virtual ITaskIEquipmentBehaviour {
public:
    TaskIEquipmentBehaviour() = default;
    TaskIEquipmentBehaviour(std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<T> equipmentBehaviour)
        : equipment(std::move(equipment)),
          equipmentBehaviour(std::move(equipmentBehaviour))
    {
    }

    // A behaviour of another kind is not kept.
    void SetEquipmentBehaviour(std::shared_ptr<Data::IEquipment> item,
                               std::shared_ptr<Data::IEquipmentBehaviour> behaviour) override
    {
        equipment = std::move(item);
        equipmentBehaviour = std::dynamic_pointer_cast<T>(std::move(behaviour));
    }

protected:
    std::shared_ptr<Data::IEquipment> equipment;
    std::shared_ptr<T> equipmentBehaviour;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
