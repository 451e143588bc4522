#include "hub/TroopBlueprint.h"

#include "entities/EntityControllableDataBase.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTeam.h"

#include <string>

namespace Cindral::Hub {

void TroopBlueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // A content file's "type" names its asset type, hence the key.
    archive.Field("troopType", type);
    // The team record files its troops by this kind, so a blueprint of no troop kind would
    // unlock nothing that can be deployed.
    if (archive.IsReading() && !IsTroopKind(type)) {
        std::string message = "troopType ";
        message += std::to_string(static_cast<int>(type));
        message += " is not a troop kind";
        archive.Fail(message);
    }
    archive.Field("contraint", contraint);
    if (archive.IsReading() && !Blueprint::IsValid(contraint)) archive.Fail("contraint is not a blueprint constraint");
    archive.Field("tier", tier);
    archive.Field("quality", quality);
    archive.Field("cost", cost);
    archive.Field("troop", troop);
    archive.Field("requireTroop", requireTroop);
}

bool TroopBlueprint::IsUnlocked() const
{
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    return team && team->IsTroopUnlocked(this);
}

bool TroopBlueprint::IsTroopKind(TYPE kind)
{
    switch (kind) {
    case TYPE::DRUDGE:
    case TYPE::HALVANNI_RANGER:
    case TYPE::HALVANNI_RANGER_MELEE:
    case TYPE::HALVANNI_VANGUARD:
    case TYPE::HALVANNI_VANGUARD_MELEE:
    case TYPE::BRULGOTH:
    case TYPE::ULMAROTH_ROBOT:
    case TYPE::MORVANE_INFILTRATOR:
    case TYPE::MORVANE_THRANDEL: return true;
    default: return false;
    }
}

} // namespace Cindral::Hub
