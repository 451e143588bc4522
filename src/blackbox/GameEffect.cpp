/*
 * Builds and throws the error for a missing object; typeid on *this names the concrete effect, not
 * this base.
 */
#include "blackbox/GameEffect.h"

#include "blackbox/BlackboxText.h"

#include <typeinfo>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffect::Missing(std::string_view what) const
{
    throw GameEffectError(BlackboxText::TypeName(typeid(*this)) + ": " + std::string(what) + " is missing");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
