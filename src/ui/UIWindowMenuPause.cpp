/*
 * Runs the hub's pause menu and keeps its context layers in step with its window. The button's
 * choice travels in isBackToGame to the close, which happens later.
 */
#include "ui/UIWindowMenuPause.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/routines/Routine.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextStarholdPauseMenu.h"

namespace Cindral::Dungeon::UI {

using Brasswick::GameSystems::Contexts::GameContextSystem;

void UIWindowMenuPause::BtnBackGame()
{
    // Set before Close, since BeforeClose reads it.
    isBackToGame = true;
    if (UIWindowManager* windows = Manager()) windows->Close();
    InvokeClose();
}

void UIWindowMenuPause::BeforeOpen()
{
    // The same window is opened again and again; a flag left true would drop the temporary layer
    // when another window replaces the menu.
    isBackToGame = false;
    PushContextLayer(Contexts::GameContextStarholdPauseMenu::Instance());
    HideSaveAndLoadForIronman();
}

Brasswick::Engine::Routine UIWindowMenuPause::BeforeClose()
{
    PopContextLayer();
    if (isBackToGame && GameContextSystem::Instance()) GameContextSystem::RemoveTemporaryLayer();
    co_return;
}

void UIWindowMenuPause::Reopen()
{
    if (UIWindowManager* windows = Manager()) windows->Open<UIWindowMenuPause>();
}

} // namespace Cindral::Dungeon::UI
