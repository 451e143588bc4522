/*
 * Passes a list of attributes to a game effect that adds them as modifiers to one object, once
 * that object is known to have a container. The list is kept after use, so a second call would
 * pass the same attributes again.
 */
#include "actions/ActionIAttributableAddModifier.h"

#include "data/Attribute.h"
#include "data/IAttributable.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionIAttributableAddModifier::ActionIAttributableAddModifier(Data::IAttributable* object,
                                                         std::vector<std::shared_ptr<Data::Attribute>> attributes)
    : ActionItem(object),
      attributes(std::move(attributes))
{
}

void ActionIAttributableAddModifier::ManageGameEffects()
{
    // The null test has to come first because FindAttributes is called through the pointer. If
    // either test fails, no effect is built.
    if (!item || !item->FindAttributes()) {
        Brasswick::Engine::Log::Warning(std::string("[ActionIAttributableAddModifier] ") +
                                        (item ? "the object has no attribute container" : "no object") + "; nothing changed");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddModifiers>(item, attributes));
}

} // namespace Cindral::Dungeon::Actions
