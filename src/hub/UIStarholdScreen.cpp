/*
 * Answers whether a screen is showing; a component without an object counts as hidden.
 */
#include "hub/UIStarholdScreen.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

bool UIStarholdScreen::IsEnable()
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    return object && object->ActiveInHierarchy();
}

} // namespace Cindral::Hub
