#include "data/SkillData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("nbUse", nbUse);
    archive.Field("nbUseInTurn", nbUseInTurn);
    archive.Field("nbUseInFight", nbUseInFight);
    archive.Field("nbUseTotal", nbUseTotal);
    archive.Field("nbCognitionPointSpent", nbCognitionPointSpent);
    archive.Field("cooldown", cooldown);
    archive.Field("hasOpportunityAttack", hasOpportunityAttack);
}

} // namespace Cindral::Dungeon::Data
