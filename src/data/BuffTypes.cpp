#include "data/DataTypes.h"

#include "data/Buff.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/BuffIconData.h"

namespace Cindral::Dungeon::Data {

namespace {

// The buff kinds (content assets, held copies saved in full).
using Buffs = DataTypes::Family<Buff, BuffEquipmentLimitUsePerTurn>;

} // namespace

bool DataTypes::RegisterBuffContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Buffs::RegisterContent(content);
    ok = content.RegisterType<BuffIconData>("BuffIconData") && ok;
    return ok;
}

void DataTypes::RegisterBuffSaved(Brasswick::Engine::TypeRegistry& types)
{
    Buffs::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
