/*
 * Copies the registry's view into a vector the caller owns and may change.
 */
#include "helpers/SearchNodeOrbdroneFactory.h"

#include "helpers/Search.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::NodeOrbdrone*> SearchNodeOrbdroneFactory::GetAll()
{
    return Search::NodeOrbdrone.GetAll().ToList();
}

} // namespace Cindral::Config
