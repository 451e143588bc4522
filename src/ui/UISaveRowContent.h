#pragma once

#include <string>
#include <vector>

namespace Brasswick::Engine {
template <class T>
class ObjectRef;
class GameObject;
class Image;
class Label;
struct Color;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Dungeon::UI {

// What a save row shows, the same in the save and the load window: the background colour
// (one for autosaves, one for the other saves), the name, mission and awakening lines, and the
// picture of where the save was made. Missing parts are skipped.
class UISaveRowContent {
public:
    static void Show(const Saves::SaveState& state, const Brasswick::Engine::Color& colorAutoSave,
                     const Brasswick::Engine::Color& colorSave, Brasswick::Engine::Image* imgBg,
                     Brasswick::Engine::Image* imgScreenshot, Brasswick::Engine::Label* txtLine1,
                     Brasswick::Engine::Label* txtLine2, Brasswick::Engine::Label* txtLine3);
    // The row's part at `path` (empty: the row itself); null, logged naming row and path, when
    // missing.
    static Brasswick::Engine::GameObject* Part(Brasswick::Engine::GameObject& row, const std::string& path);
    template <class T, class G = Brasswick::Engine::GameObject>
    static T* Part(G& row, const std::string& path)
    {
        G* object = Part(row, path);
        T* found = object ? object->template GetComponent<T>() : nullptr;
        if (object && !found) ReportMissing(row, path);
        return found;
    }
    static void ReportMissing(const Brasswick::Engine::GameObject& row, const std::string& path);

    // Back to the top of a rebuilt list: the rows' parent is a scroll view's content anchored
    // at its top.
    static void ScrollToTop(Brasswick::Engine::GameObject& content);

    // Gamepad moves through a list: up and down go from row to row in list order (hidden rows
    // included, which the scroll view then brings into view), down from the last row to
    // `after`; right goes to the row's first shown button. Rows that take no selection are
    // skipped.
    static void ChainRows(const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& rows,
                          Brasswick::Engine::GameObject* after);

    // The picture's UI sprite name from the global library; empty (logged) without one.
    static std::string Picture(const Saves::SaveState& state);
};

} // namespace Cindral::Dungeon::UI
