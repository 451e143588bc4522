/*
 * Builds both lists with one walk over the registered props, which differs only in the predicate
 * passed in. Each call walks the registry again and returns a fresh list in registry order.
 */
#include "helpers/SearchNodeVexilPropsFactory.h"

#include "entities/NodeVexilProps.h"
#include "helpers/Search.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchNodeVexilPropsConstraints.h"

namespace Cindral::Config {

namespace {

SearchNodeVexilPropsFactory::Props Passing(bool (*predicate)(Dungeon::Entities::NodeVexilProps*))
{
    SearchNodeVexilPropsFactory::Props found;
    for (Dungeon::Entities::NodeVexilProps* prop : Search::NodeVexilProps.GetAll()) {
        // The cast up to INode needs the full NodeVexilProps type, hence its header above.
        if (predicate(prop) && SearchAllConstraints::NotDead(static_cast<Dungeon::Entities::INode*>(prop))) {
            found.push_back(prop);
        }
    }
    return found;
}

} // namespace

SearchNodeVexilPropsFactory::Props SearchNodeVexilPropsFactory::GetAllScanned()
{
    return Passing(&SearchNodeVexilPropsConstraints::IsScanned);
}

SearchNodeVexilPropsFactory::Props SearchNodeVexilPropsFactory::GetAllNotScanned()
{
    return Passing(&SearchNodeVexilPropsConstraints::NotScanned);
}

} // namespace Cindral::Config
