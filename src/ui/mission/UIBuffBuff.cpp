/*
 * Answers a row's questions from the wrapped buff, with a fallback for each when the pointer is
 * null.
 */
#include "ui/mission/UIBuffBuff.h"

namespace Cindral::Dungeon::UI {

std::string UIBuffBuff::GetName() { return buff ? buff->GetName() : std::string(); }

std::string UIBuffBuff::GetDescription() { return buff ? buff->GetDescription() : std::string(); }

std::optional<std::string> UIBuffBuff::GetIcon()
{
    const std::string* icon = buff ? buff->GetIcon() : nullptr;
    // Null and empty both become nullopt, on which UIBuffInfo hides the image.
    if (!icon || icon->empty()) return std::nullopt;
    return *icon;
}

Data::Buff::DECREASE_BEHAVIOUR UIBuffBuff::GetDecreaseBehaviour()
{
    return buff ? buff->decreaseBehaviour : Data::Buff::DECREASE_BEHAVIOUR::END_TURN;
}

// The fallback -1 is below the 1 that UIBuffInfo needs to show a count.
int UIBuffBuff::GetNbTurn() { return buff ? buff->nbTurn : -1; }

} // namespace Cindral::Dungeon::UI
