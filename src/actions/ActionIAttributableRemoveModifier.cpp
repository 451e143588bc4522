/*
 * Mirror of ActionIAttributableAddModifier: the same guard and the same stored list, but the
 * effect applied takes the modifiers off. The attributes are handed over as shared pointers, so
 * the effect receives the very objects given to the constructor, not clones of them.
 */
#include "actions/ActionIAttributableRemoveModifier.h"

#include "data/Attribute.h"
#include "data/IAttributable.h"
#include "gameeffects/GameEffectIAttributableRemoveModifiers.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionIAttributableRemoveModifier::ActionIAttributableRemoveModifier(Data::IAttributable* object,
                                                         std::vector<std::shared_ptr<Data::Attribute>> attributes)
    : ActionItem(object),
      attributes(std::move(attributes))
{
}

void ActionIAttributableRemoveModifier::ManageGameEffects()
{
    // Null is tested before the container lookup, which needs a live object; the message below
    // then tells the two cases apart.
    if (!item || !item->FindAttributes()) {
        Brasswick::Engine::Log::Warning(std::string("[ActionIAttributableRemoveModifier] ") +
                                        (item ? "the object has no attribute container" : "no object") + "; nothing changed");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableRemoveModifiers>(item, attributes));
}

} // namespace Cindral::Dungeon::Actions
