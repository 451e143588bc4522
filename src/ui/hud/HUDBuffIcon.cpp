/*
 * Stores the unit as a plain pointer and shares ownership of the buff.
 */
#include "ui/hud/HUDBuffIcon.h"

#include "data/Buff.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void HUDBuffIcon::Initialize(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> held)
{
    owner = unit;
    buff = std::move(held);
}

} // namespace Cindral::Dungeon::UI
