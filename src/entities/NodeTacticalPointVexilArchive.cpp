#include "entities/NodeTacticalPointVexilArchive.h"

#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeUtils.h"
#include "entities/VexilTacticalPointCollectableArchive.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeTacticalPointVexilArchive, NodeTacticalPointVexilArchiveData,
                             VexilTacticalPointCollectableArchive>;

NodeTacticalPointVexilArchive::NodeTacticalPointVexilArchive() = default;
NodeTacticalPointVexilArchive::~NodeTacticalPointVexilArchive() = default;

void NodeTacticalPointVexilArchive::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    // The side it stands for: the searches tell friend from foe by it.
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    const int value = fields.GetInt("tacticalPointMax", tacticalPointMax);
    if (value < 0) fields.Fail("tacticalPointMax", "must not be negative");
    tacticalPointMax = value;
}

NodeTacticalPointVexilArchiveModel* NodeTacticalPointVexilArchive::Model() const
{
    auto* object = GetGameObject();
    return object ? object->GetComponentInChildren<NodeTacticalPointVexilArchiveModel>(true) : nullptr;
}

void NodeTacticalPointVexilArchive::RefreshSearch()
{
    NodeMapObject::RefreshSearch();
    Config::Search::INodeTacticalPointCollectables.Add(this);
}

void NodeTacticalPointVexilArchive::Despawn()
{
    Config::Search::INodeTacticalPointCollectables.Remove(this);
    NodeMapObject::Despawn();
}

bool NodeTacticalPointVexilArchive::GetActive() const { return data && data->isActive; }

void NodeTacticalPointVexilArchive::SetActive(bool value)
{
    if (data) data->isActive = value;
}

void NodeTacticalPointVexilArchive::Reset() { SetTacticalPoint(tacticalPointMax); }

bool NodeTacticalPointVexilArchive::CanBeCollected() const { return GetActive() && GetTacticalPoint() > 0; }

std::vector<Brasswick::Engine::GameObject*> NodeTacticalPointVexilArchive::GetHitPoints() const
{
    return NodeUtils::GetHitPoints(*this);
}

int NodeTacticalPointVexilArchive::GetTacticalPoint() const { return data ? data->tacticalPoint : 0; }

void NodeTacticalPointVexilArchive::SetTacticalPoint(int value)
{
    if (data) data->tacticalPoint = value;
}

void NodeTacticalPointVexilArchive::Collect(int nb)
{
    if (nb > 0) SetTacticalPoint(std::max(0, GetTacticalPoint() - nb));
}

void NodeTacticalPointVexilArchive::Refill(int nb)
{
    const long long sum = static_cast<long long>(GetTacticalPoint()) + nb;
    SetTacticalPoint(static_cast<int>(std::clamp<long long>(sum, 0, std::max(tacticalPointMax, 0))));
}

NodeOrbdronePoints* NodeTacticalPointVexilArchive::OrbdronePoints() const
{
    auto* object = GetGameObject();
    return object ? object->GetComponentInChildren<NodeOrbdronePoints>(true) : nullptr;
}

Brasswick::Engine::GameObject* NodeTacticalPointVexilArchive::GetContainer() const
{
    auto* points = OrbdronePoints();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeTacticalPointVexilArchive::GetOffset(int index) const
{
    auto* points = OrbdronePoints();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeTacticalPointVexilArchive::GetLookAtTarget(int index) const
{
    auto* points = OrbdronePoints();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
