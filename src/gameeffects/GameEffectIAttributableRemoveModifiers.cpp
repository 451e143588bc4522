/*
 * Takes a list of modifiers away from a subject's attribute container, the counterpart of the
 * effect that adds them.
 */
#include "gameeffects/GameEffectIAttributableRemoveModifiers.h"

#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectIAttributableRemoveModifiers::GameEffectIAttributableRemoveModifiers(
    Data::IAttributable* item, std::vector<std::shared_ptr<Data::Attribute>> modifiers)
    : GameEffectItem(item),
      modifiers(std::move(modifiers))
{
}

void GameEffectIAttributableRemoveModifiers::Apply()
{
    // Unlike the adding effect, which skips a missing subject or container, both go through
    // Require here.
    Require(Require(item, "attributable").FindAttributes(), "attribute container").RemoveModifiers(modifiers);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
