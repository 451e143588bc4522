#pragma once

#include "ui/UIWindow.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

class UIWindowSoundtrackMusic;

// The soundtrack: the game's music tracks, one playing at a time, on a context layer of its
// own. Setup gathers every track under the window (hidden ones too); opening shows every
// track as stopped; closing fades out the one playing. Back calls the close callback.
// Scene fields: "iconPlay", "iconStop" (sprite names of the tracks' icons), "scrollbar" (path
// of the track list's scrollbar), "back" (button); paths below the window.
class UIWindowSoundtrack : public UIWindow {
public:
    std::string iconPlay;
    std::string iconStop;
    std::vector<UIWindowSoundtrackMusic*> musics;

    void Setup(Callback onClose);
    void StopAllMusics();
    void BtnClose();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback closeCallback;
    std::string scrollbarPath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
