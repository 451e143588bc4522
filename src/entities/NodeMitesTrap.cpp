#include "entities/NodeMitesTrap.h"

#include "entities/MitesTrap.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/NodeUtils.h"

namespace Cindral::Dungeon::Entities {

NodeMitesTrap::NodeMitesTrap()
{
    Node::Data(std::make_shared<NodeMitesTrapData>());
}

NodeMitesTrap::~NodeMitesTrap() = default;

std::shared_ptr<NodeMitesTrapData> NodeMitesTrap::GetNodeMitesTrapData() const
{
    return std::dynamic_pointer_cast<NodeMitesTrapData>(GetNodeData());
}

void NodeMitesTrap::Setup(MitesTrap* entity)
{
    std::shared_ptr<NodeMitesTrapData> record = GetNodeMitesTrapData();
    if (!record) throw std::logic_error("NodeMitesTrap: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    record->Setup(entity);
}

std::vector<Brasswick::Engine::GameObject*> NodeMitesTrap::GetHitPoints() const
{
    return NodeUtils::GetHitPoints(*this);
}

} // namespace Cindral::Dungeon::Entities
