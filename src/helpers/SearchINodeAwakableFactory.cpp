/*
 * Lists awakable objects by copying the registry and erasing from the copy what fails a
 * constraint, which leaves the registry itself untouched.
 */
#include "helpers/SearchINodeAwakableFactory.h"

#include "entities/INodeAwakable.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeAwakableConstraints.h"

namespace Cindral::Config {

SearchINodeAwakableFactory::Objects SearchINodeAwakableFactory::GetAll() { return Search::INodeAwakables.GetAll().ToList(); }

SearchINodeAwakableFactory::Objects SearchINodeAwakableFactory::GetAllActive()
{
    Objects found = GetAll();
    std::erase_if(found, [](Dungeon::Entities::INodeAwakable* object) { return !SearchINodeAwakableConstraints::Awake(object); });
    return found;
}

SearchINodeAwakableFactory::Objects SearchINodeAwakableFactory::GetAllNotActive()
{
    Objects found = GetAll();
    // Negating NotAwake is not the same as testing Awake: a null entry fails both constraints, so
    // it ends up in neither list.
    std::erase_if(found, [](Dungeon::Entities::INodeAwakable* object) { return !SearchINodeAwakableConstraints::NotAwake(object); });
    return found;
}

} // namespace Cindral::Config
