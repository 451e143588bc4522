/*
 * Keeps the list of tracks and makes sure that at most one plays. A track about to play calls
 * StopAllMusics here, which goes back through each track's Stop and Refresh. Setup has to come
 * before the first opening, because the list is empty until then.
 */
#include "ui/UIWindowSoundtrack.h"

#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIWindowSoundtrackMusic.h"
#include "ui/contexts/GameContextMainMenuSoundtrack.h"

namespace Cindral::Dungeon::UI {

void UIWindowSoundtrack::Setup(Callback close)
{
    closeCallback = std::move(close);
    // Plain pointers, not owned, gathered only here: a track added later is unknown until the next
    // Setup.
    musics = GetGameObject()->GetComponentsInChildren<UIWindowSoundtrackMusic>(true);
    for (UIWindowSoundtrackMusic* music : musics) music->Setup(this);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] { BtnClose(); });
}

void UIWindowSoundtrack::BtnClose()
{
    if (closeCallback) closeCallback();
}

void UIWindowSoundtrack::StopAllMusics()
{
    for (UIWindowSoundtrackMusic* music : musics) {
        music->Stop();
        // Stop returns early on a track that is not playing, so this call is what redraws the icon
        // of the others.
        music->Refresh();
    }
}

void UIWindowSoundtrack::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextMainMenuSoundtrack::Instance());
    for (UIWindowSoundtrackMusic* music : musics) music->BeforeOpen();
}

Brasswick::Engine::Routine UIWindowSoundtrack::BeforeClose()
{
    // Ends the music before the layer goes, so no track plays on behind a closed window.
    StopAllMusics();
    PopContextLayer();
    co_return;
}

void UIWindowSoundtrack::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    iconPlay = fields.GetString("iconPlay", "");
    iconStop = fields.GetString("iconStop", "");
    scrollbarPath = fields.GetString("scrollbar", "");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
