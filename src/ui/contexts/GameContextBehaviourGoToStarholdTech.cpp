/*
 * Points the shared hub shortcut at the nav's btnShop, which is the button used for the tech
 * screen here.
 */
#include "ui/contexts/GameContextBehaviourGoToStarholdTech.h"

#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

namespace {
Hub::UIStarholdNavButton* ScreenButton(Hub::UIStarholdNav& nav) { return nav.btnShop.Get(); }
} // namespace

GameContextBehaviourGoToStarholdTech::GameContextBehaviourGoToStarholdTech(CONTROLLER_MAPPING mapping) : HubShortcutBehaviour(mapping, &ScreenButton) {}

} // namespace Cindral::Contexts
