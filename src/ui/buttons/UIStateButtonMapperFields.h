#pragma once

#include "platform/scene/FieldReader.h"
#include "ui/buttons/UIStateButtonMapper.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// Reads a state table authored as {"normal": v, "highlight": v, "pressed": v, "disabled": v};
// missing entries keep their values, a wrong one fails naming the table's field.
template <class T, class Read>
bool LoadStateButtonMapper(const Brasswick::Engine::FieldReader& fields, std::string_view name, UIStateButtonMapper<T>& mapper,
                           Read read)
{
    const auto table = fields.Nested(name);
    if (!table) return false;
    mapper.normal = read(*table, "normal", mapper.normal);
    mapper.highlight = read(*table, "highlight", mapper.highlight);
    mapper.pressed = read(*table, "pressed", mapper.pressed);
    mapper.disabled = read(*table, "disabled", mapper.disabled);
    return true;
}

} // namespace Cindral::Dungeon::UI
