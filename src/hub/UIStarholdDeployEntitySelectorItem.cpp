/*
 * Keeps the record of one list entry and announces it on hover; picking is left to derived items,
 * which call onSelected themselves.
 */
#include "hub/UIStarholdDeployEntitySelectorItem.h"

#include "hub/EntityData.h"

#include <utility>

namespace Cindral::Hub {

void UIStarholdDeployEntitySelectorItem::Populate(std::shared_ptr<EntityData> shown) { data = std::move(shown); }

void UIStarholdDeployEntitySelectorItem::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (onHover.Count() > 0) onHover.Invoke(data);
}

void UIStarholdDeployEntitySelectorItem::OnPointerExit(Brasswick::Engine::PointerEventData&) {}

} // namespace Cindral::Hub
