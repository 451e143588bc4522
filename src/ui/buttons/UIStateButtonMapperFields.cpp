/*
 * Gives LoadStateButtonMapper one reader per value type; overload resolution picks it from the
 * type of the table's entry, so a table of a new type needs its own overload here.
 */
#include "ui/buttons/UIStateButtonMapperFields.h"

#include "platform/ui/UIFields.h"
#include "platform/util/Color.h"

namespace Cindral::Dungeon::UI {

bool ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, bool fallback)
{
    return table.GetBool(key, fallback);
}

float ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, float fallback)
{
    return table.GetFloat(key, fallback);
}

Brasswick::Engine::Color ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key,
                                        const Brasswick::Engine::Color& fallback)
{
    return Brasswick::Engine::UIFields::ReadColor(table, key, fallback);
}

// Returns by value, since the fallback may be the very entry the caller assigns to.
std::string ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, const std::string& fallback)
{
    return table.GetString(key, fallback);
}

} // namespace Cindral::Dungeon::UI
