#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowSaveGame;

// A row that starts a new save, for templates that place one: pressing it runs its callback,
// when set, then refreshes the save window. Scene field: "button" (path below the row; empty:
// the row itself).
class UIWindowSaveGameItemNew : public Brasswick::Engine::Component {
public:
    void Initialize(UIWindowSaveGame* window, std::function<void()> onNewSave);
    void BtnNewSave();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Brasswick::Engine::ObjectRef<UIWindowSaveGame> window;
    std::function<void()> onNewSave;
    std::string buttonPath;
};

} // namespace Cindral::Dungeon::UI
