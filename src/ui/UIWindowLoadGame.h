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

// The saves, one entry per slot the store lists (damaged ones included, as it lists them),
// built anew each time the window opens. Choosing an entry calls the load callback with its
// save state; Back calls the close callback. The first entry is the default one (Back when
// there is none).
// Scene fields: "entries" (path below the window of the entries' parent), "entryTemplate"
// (template of one entry: a button with labels "Line1", "Line2" and "Line3"), "back" (button).
class UIWindowLoadGame : public UIWindow {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using LoadCallback = std::function<void(const StatePtr&)>;

    void Setup(UIWindowManager* manager, Callback onClose, LoadCallback onLoad);
    // The entries of the last opening, in the store's order.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& Entries() const { return entries; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnOpen() override;

private:
    void Rebuild();

    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback onClose;
    LoadCallback onLoad;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> entries;
    std::string entriesPath;
    std::string templatePath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
