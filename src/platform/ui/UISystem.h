#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::Engine {

struct DrawList;

// The UI's frame work, run by the application: the layout point (scale factor and screen
// placement of every root canvas, then the layout of what was marked for it), event routing
// through the current event system, and drawing the canvases into the frame's draw list.
class UISystem {
public:
    // Where UI sprites ("<root>/ui/sprites.json") and fonts ("<root>/ui/fonts/") come from.
    static void SetContentRoot(const std::string& root);
    // Places every enabled root canvas for a screen of that size, then lays out what was
    // marked for layout under them.
    static void Layout(int screenWidth, int screenHeight);
    // Layout at the current screen size, the graphic order, then one pass of the current
    // event system.
    static void Update();
    // Layout of what the frame's updates changed and the graphic order brought up to date,
    // then the canvases' draw records and geometry, in sort order, after the 3D views; then
    // the immediate-mode pass.
    static void Draw(DrawList& frame);

    // A function run in every frame's immediate-mode pass, with IImmediateGui::Current() the
    // UI's immediate GUI (the console's OnGUI goes here). Returns an id for removal.
    static int AddGuiPass(std::function<void()> pass);
    static void RemoveGuiPass(int id);

private:
    struct GuiPass {
        int id;
        std::function<void()> run;
    };
    static inline std::vector<GuiPass> guiPasses;
    static inline int nextGuiPass = 1;
};

} // namespace Brasswick::Engine
