/*
 * Lists the registered interactive objects, either whole or through Passing, which keeps those
 * that are active and meet one predicate.
 */
#include "helpers/SearchINodeInteractiveFactory.h"

#include "helpers/Search.h"
#include "helpers/SearchINodeInteractiveConstraints.h"

namespace Cindral::Config {

namespace {

using Constraints = SearchINodeInteractiveConstraints;

SearchINodeInteractiveFactory::Objects Passing(bool (*predicate)(Dungeon::Entities::INodeInteractive*))
{
    SearchINodeInteractiveFactory::Objects found;
    for (Dungeon::Entities::INodeInteractive* object : Search::INodeInteractives.GetAll()) {
        // IsActive is false for null, so the predicate is given no null entry, and an inactive
        // object is dropped before the predicate is called.
        if (Constraints::IsActive(object) && predicate(object)) found.push_back(object);
    }
    return found;
}

} // namespace

SearchINodeInteractiveFactory::Objects SearchINodeInteractiveFactory::GetAll()
{
    return Search::INodeInteractives.GetAll().ToList();
}

SearchINodeInteractiveFactory::Objects SearchINodeInteractiveFactory::GetAllActiveCanExecute()
{
    return Passing(&Constraints::CanExecute);
}

// Listing an object does not mark it as run, so a second call can return it again.
SearchINodeInteractiveFactory::Objects SearchINodeInteractiveFactory::GetAllActivableAtEnterRoom()
{
    return Passing(&Constraints::CanAutoExecuteWhenEnterRoom);
}

} // namespace Cindral::Config
