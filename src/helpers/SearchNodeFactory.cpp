/*
 * Builds new node lists from the registry, either copied whole or filtered in a single walk.
 */
#include "helpers/SearchNodeFactory.h"

#include "helpers/SearchAllConstraints.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::Node*> SearchNodeFactory::GetAll() { return Search::Nodes.GetAll().ToList(); }

std::vector<Dungeon::Entities::Node*> SearchNodeFactory::GetAllActive()
{
    // The result is a snapshot: nodes that register or leave after the call do not change it.
    std::vector<Dungeon::Entities::Node*> found;
    for (Dungeon::Entities::Node* node : Search::Nodes.GetAll()) {
        if (SearchAllConstraints::Active(node)) found.push_back(node);
    }
    return found;
}

} // namespace Cindral::Config
