#include "ui/input/ControllerHelper.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void ControllerHelper::Setup()
{
    ++setups;
    GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
