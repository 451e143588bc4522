#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// The saves, on the window's own context layer, built anew each time the window opens, and
// never blank. With the mouse: every save the store lists (damaged ones included), newest
// first, or one row that says there is none. With a gamepad or touch: the autosaves newest
// first, then the ten manual slots in order, a free one showing its number. Choosing a save
// calls the load callback with it, once per row; a row's delete asks first. Back calls the
// close callback. The first row is the default one (Back when there is none), focused again a
// frame after the opening. The rows scroll inside their viewport; the gamepad's focused row
// is kept in view.
// Scene fields: "entries" (path below the window of the rows' parent, the content of a
// ScrollRect anchored at its top), "entryTemplate" (a save, with a UIWindowLoadGameItem),
// "emptyTemplate" (a free slot, with a UIWindowLoadGameItemEmpty), "noSaveTemplate", "back"
// (button).
class UIWindowLoadGame : public UIWindow {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using LoadCallback = std::function<void(const StatePtr&)>;

    void Setup(UIWindowManager* manager, Callback onClose, LoadCallback onLoad);
    // Rebuilds the rows from the store, back at the top of the list.
    void Refresh();
    // Runs the close callback.
    void BtnClose();
    // The entries of the last opening, in the listed order.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& Entries() const { return entries; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    void AddSaveRow(Brasswick::Engine::GameObject& parent, const StatePtr& state);

    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    Callback onCloseWindow;
    LoadCallback onLoad;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> entries;
    std::string entriesPath;
    std::string templatePath;
    std::string emptyTemplatePath;
    std::string noSaveTemplatePath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
