#include "data/DataTypes.h"

#include "grid/AreaRangeCircle.h"
#include "grid/AreaRangeCone.h"
#include "grid/AreaRangeLine.h"

namespace Cindral::Dungeon::Data {

namespace {

// The shapes a skill's targeting rule holds.
using Areas = DataTypes::Family<Grids::AreaRangeCircle, Grids::AreaRangeCone, Grids::AreaRangeLine>;

} // namespace

bool DataTypes::RegisterTargetingContent(Brasswick::Engine::ContentRegistry& content)
{
    return Areas::RegisterContent(content);
}

void DataTypes::RegisterTargetingSaved(Brasswick::Engine::TypeRegistry& types)
{
    Areas::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
