/*
 * Null-checks the object before asking it, so the two tests are not opposites for null: both
 * answer false.
 */
#include "helpers/SearchINodeAwakableConstraints.h"

#include "entities/INodeAwakable.h"

namespace Cindral::Config {

bool SearchINodeAwakableConstraints::Awake(Dungeon::Entities::INodeAwakable* object) { return object && object->IsAwake(); }

bool SearchINodeAwakableConstraints::NotAwake(Dungeon::Entities::INodeAwakable* object) { return object && !object->IsAwake(); }

} // namespace Cindral::Config
