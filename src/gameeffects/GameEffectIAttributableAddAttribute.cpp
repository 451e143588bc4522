/*
 * Adds one attribute to the container of an attributable subject, reaching the container through
 * the subject when Apply runs.
 */
#include "gameeffects/GameEffectIAttributableAddAttribute.h"

#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectIAttributableAddAttribute::GameEffectIAttributableAddAttribute(Data::IAttributable* item,
                                                                         std::shared_ptr<Data::Attribute> attribute)
    : GameEffectItem(item),
      attribute(std::move(attribute))
{
}

void GameEffectIAttributableAddAttribute::Apply()
{
    // The subject and its container are checked before the attribute, each under its own label.
    auto& container = Require(Require(item, "attributable").FindAttributes(), "attribute container");
    // Add gets the very object held here, not a copy, because it also pushes modifiers into that
    // object.
    container.Add(Require(attribute, "attribute"));
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
