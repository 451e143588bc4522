#include "entities/NodeMites.h"

#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeMites::NodeMites()
{
    data = std::make_shared<NodeMitesData>();
}

void NodeMites::Setup(VexilMite* entity)
{
    if (!std::dynamic_pointer_cast<NodeMitesData>(data)) throw std::logic_error("NodeMites: no swarm data record to set up");
    SetupFrom(entity, "NodeMites");
}

int NodeMites::GetMitesCount() const
{
    auto record = std::dynamic_pointer_cast<NodeMitesData>(data);
    return record ? record->currentNumber : 0;
}

void NodeMites::RefreshSearch()
{
    NodeControllable::RefreshSearch();
    Config::Search::NodeMites.Add(this);
}

void NodeMites::DespawnKind()
{
    Config::Search::NodeMites.Remove(this);
}

void NodeMites::WarnMissingSwarmDefinition()
{
    if (warnedMissingDefinition) return;
    warnedMissingDefinition = true;
    const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("(no object)");
    Brasswick::Engine::Log::Warning("NodeMites '" + name +
                                    "': no swarm data, entity or definition copy; the health maximum falls back to "
                                    "the attribute");
}

bool NodeMites::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeMitesData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
