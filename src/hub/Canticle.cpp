#include "hub/Canticle.h"

#include "hub/CanticleUnlockObjective.h"

#include "data/BuffPlayer.h"
#include "data/ContentPicture.h"
#include "data/LocalizableItems.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/TargetSearchConstraint.h"
#include "tasks/buffs/TaskCanticleExecute.h"

#include "platform/serialization/Archive.h"

#include <any>
#include <string>

namespace Cindral::Hub {

Canticle::Canticle() = default;
Canticle::~Canticle() = default;

const Canticle::Buffs& Canticle::GetBuffs(Dungeon::Entities::Faction::TYPE faction) const
{
    return faction == Dungeon::Entities::Faction::TYPE::VEXIL ? vexilBuffs : cindralBuffs;
}

Canticle::Items Canticle::GetDescription() const
{
    Items items;
    items.reserve(canticleDescriptions.size());
    for (const auto& item : canticleDescriptions) {
        if (!item) continue;
        item->Initialize(std::any(this));
        items.push_back(item);
    }
    return items;
}

bool Canticle::IsUnlocked(const StatsContainer& stats) const
{
    return !unlockObjective || unlockObjective->Unlocked(stats);
}

bool Canticle::IsValid(Dungeon::Entities::INode* node) const
{
    if (!targetConstraints) return true;
    for (const auto& constraint : *targetConstraints) {
        if (constraint && !constraint->IsValid(node)) return false;
    }
    return true;
}

void Canticle::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // A content file's "type" names its asset type, so the kind is written under another key.
    archive.Field("canticleType", type);
    archive.Field("level", level);
    archive.Field("canticleName", canticleName);
    archive.Field("canticleFluff", canticleFluff);
    Dungeon::Data::LocalizableItems::Field(archive, "canticleDescriptions", canticleDescriptions);
    archive.Field("ShowInUI", ShowInUI);
    archive.Field("canticleSecret", canticleSecret);
    archive.Field("icon", icon);
    archive.Field("unlockObjective", unlockObjective);
    archive.Field("targetConstraints", targetConstraints);
    archive.Field("OnExecute", OnExecute);
    archive.Field("cindralBuffs", cindralBuffs);
    archive.Field("vexilBuffs", vexilBuffs);
    if (!archive.IsReading()) return;
    if (type < CANTICLE::NONE || type > CANTICLE::CIPHRANT_HARVEST) {
        archive.Fail("canticle '" + name + "': unknown type " + std::to_string(static_cast<int>(type)));
    }
    if (level < CANTICLE_LEVEL::LVL_1 || level > CANTICLE_LEVEL::LVL_3) {
        archive.Fail("canticle '" + name + "': unknown level " + std::to_string(static_cast<int>(level)));
    }
    // Its icon is a picture of the content. One listed in a battle's column of canticles in
    // force needs one, or the column shows a blank square; the others may go without.
    Dungeon::Data::CheckContentPicture(archive, "icon", icon);
    if (archive.ReadsContentFile() && icon.empty() && ShowInUI) {
        archive.Fail("icon: none, for a canticle shown in the battle's column (ShowInUI)");
    }
    if (targetConstraints) {
        for (const auto& constraint : *targetConstraints) {
            if (!constraint) archive.Fail("targetConstraints: an empty constraint");
        }
    }
    // A buff naming no loaded asset is reported by the content loader; the side gets the rest.
    Brasswick::Utils::ListExtensions::RemoveNull(cindralBuffs);
    Brasswick::Utils::ListExtensions::RemoveNull(vexilBuffs);
}

} // namespace Cindral::Hub
