/*
 * Gives a list of modifiers to a subject's attribute container, and does nothing when there is no
 * subject or container.
 */
#include "gameeffects/GameEffectIAttributableAddModifiers.h"

#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectIAttributableAddModifiers::GameEffectIAttributableAddModifiers(
    Data::IAttributable* item, std::vector<std::shared_ptr<Data::Attribute>> modifiers)
    : GameEffectItem(item),
      modifiers(std::move(modifiers))
{
}

void GameEffectIAttributableAddModifiers::Apply()
{
    // Plain null tests instead of Require, so a subject without a container is a normal case;
    // FindAttributes is not called on a null item.
    Data::AttributeModifierContainer* container = item ? item->FindAttributes() : nullptr;
    if (container) container->AddModifiers(modifiers);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
