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
// calls the load callback with it, once per row; Back calls the close callback. The first row
// is the default one (Back when there is none).
// Scene fields: "entries" (path below the window of the rows' parent), "entryTemplate" (a save:
// a button with labels "Line1", "Line2" and "Line3"), "emptyTemplate" (a free slot, label
// "Index"), "noSaveTemplate", "back" (button).
class UIWindowLoadGame : public UIWindow {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using LoadCallback = std::function<void(const StatePtr&)>;

    void Setup(UIWindowManager* manager, Callback onClose, LoadCallback onLoad);
    // The entries of the last opening, in the store's order.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& Entries() const { return entries; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    void Rebuild();
    void AddSaveRow(Brasswick::Engine::GameObject& parent, const StatePtr& state);
    Brasswick::Engine::GameObject* AddRow(Brasswick::Engine::GameObject& parent, const std::string& path);

    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback onClose;
    LoadCallback onLoad;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> entries;
    std::string entriesPath;
    std::string templatePath;
    std::string emptyTemplatePath;
    std::string noSaveTemplatePath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
