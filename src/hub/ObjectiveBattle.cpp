#include "hub/ObjectiveBattle.h"

#include "hub/ObjectiveBattleData.h"

namespace Cindral::Hub {

ObjectiveBattle::ObjectiveBattle() = default;
ObjectiveBattle::~ObjectiveBattle() = default;

const std::shared_ptr<ObjectiveBattleData>& ObjectiveBattle::Data()
{
    if (!data) {
        data = std::make_shared<ObjectiveBattleData>();
        data->battleObjectiveGuid = guid;
    }
    return data;
}

} // namespace Cindral::Hub
