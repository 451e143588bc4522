#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
template <class T>
class ObjectRef;
class FieldReader;
class GameObject;
class Image;
class Label;
struct Color;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// What the save and load windows share about their rows: what a save row shows (the
// background colour, one for autosaves and one for the other saves; the name, mission and
// awakening lines; the picture of where the save was made; missing parts are skipped), how
// rows are made, cleared, chained for the gamepad and scrolled back, and the delete question.
class UISaveRows {
public:
    using Rows = std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>;

    // Where a stored save's row keeps its parts (paths below the row; empty: the row itself),
    // read from the row's scene fields "bg", "screenshot", "line1", "line2", "line3", "delete".
    struct RowParts {
        std::string bg;
        std::string screenshot = "Screenshot";
        std::string lines[3] = {"Line1", "Line2", "Line3"};
        std::string deleteButton = "Delete";
        void Load(const Brasswick::Engine::FieldReader& fields);
    };

    // The most characters of a save's name line a row shows: a typed name (64) with its prefix.
    static constexpr std::size_t kShownNameCharacters = 96;

    // The row's parts show the save.
    static void Show(Brasswick::Engine::GameObject& row, const Saves::SaveState& state,
                     const Brasswick::Engine::Color& colorAutoSave, const Brasswick::Engine::Color& colorSave,
                     const RowParts& parts);
    // A row's delete: the warning window asks; cancel runs `reopen`, validation deletes the
    // save first. The answers outlive the row, whose window the reopening rebuilds.
    static void AskDelete(UIWindowManager* manager, std::shared_ptr<Saves::SaveState> state,
                          std::function<void(UIWindowManager&)> reopen);
    // A row from the template at `path` under `parent`, added to `rows`; null, logged naming
    // `window` and the template, when it cannot be made.
    static Brasswick::Engine::GameObject* AddRow(Brasswick::Engine::GameObject& parent, const std::string& path,
                                                 std::string_view window, Rows& rows);
    // Destroys the rows still there and empties the list.
    static void ClearRows(Rows& rows);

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
    static void ChainRows(const Rows& rows, Brasswick::Engine::GameObject* after);

    // The picture's UI sprite name from the global library; empty (logged) without one.
    static std::string Picture(const Saves::SaveState& state);
};

} // namespace Cindral::Dungeon::UI
