#pragma once

#include "blackbox/Action.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Actions {

// An action on one behaviour of an item (its stock, its broken flag, its spirit). Queues no
// steps.
template <class Behaviour>
class ActionEquipmentBehaviour : public Blackbox::Actions::Action {
public:
    ActionEquipmentBehaviour(std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Behaviour> behaviour)
        : equipment(std::move(equipment)),
          behaviour(std::move(behaviour))
    {
    }

    void ManageSteps() override {}

protected:
    std::shared_ptr<Data::IEquipment> equipment;
    std::shared_ptr<Behaviour> behaviour;
};

} // namespace Cindral::Dungeon::Actions
