/*
 * Defines how a buff list is serialized and instantiates the template for its kinds.
 */
#include "data/SkillBehaviourBuffList.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

// Declarations are enough, since the template uses Kind just as a tag.
class SkillBehaviourOwnerBuffable;
class SkillBehaviourOwnerBuffableBeforeAttack;
class SkillBehaviourOwnerBuffableInitialize;
class SkillBehaviourTargetBuffable;

template <class Kind>
void SkillBehaviourBuffList<Kind>::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("buffs", buffs);
}

// Serialize's body is visible here alone, so a further kind needs its own line or fails to link.
template class SkillBehaviourBuffList<SkillBehaviourOwnerBuffable>;
template class SkillBehaviourBuffList<SkillBehaviourOwnerBuffableBeforeAttack>;
template class SkillBehaviourBuffList<SkillBehaviourOwnerBuffableInitialize>;
template class SkillBehaviourBuffList<SkillBehaviourTargetBuffable>;

} // namespace Cindral::Dungeon::Data
