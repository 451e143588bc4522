#include "ui/input/ControllerHelper.h"

#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void ControllerHelper::Setup()
{
    ++setups;
    GetGameObject()->SetActive(true);
}

ControllerHelper& ControllerHelper::SetAction(int slot, std::string text, GLOBAL_ACTION action)
{
    Action& entry = actions.at(static_cast<std::size_t>(slot - 1));
    entry.text = std::move(text);
    entry.action = action;
    return *this;
}

} // namespace Cindral::Dungeon::UI
