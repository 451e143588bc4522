#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/input/ControllerHelperAction.h"
#include "ui/input/ControllerManager.h"

#include <array>
#include <map>
#include <string>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
class Label;
}

namespace Cindral::Dungeon::UI {

// One look of the controller legend: a root, a title and eight lines, one per slot, each
// keeping the action last given to it. On every device change it draws its stored actions
// again. Held by the legend; its parts are paths below the legend's object.
class ControllerHelperSkin {
public:
    using Action = ControllerHelperAction;
    using ACTION_ID = ControllerHelperActionId;
    static constexpr int kSlots = 8;

    std::map<ACTION_ID, Action> actions;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtTitle;
    std::array<Brasswick::Engine::ObjectRef<Brasswick::Engine::Label>, kSlots> txtActions;

    ControllerHelperSkin();
    ~ControllerHelperSkin();
    ControllerHelperSkin(const ControllerHelperSkin&) = delete;
    ControllerHelperSkin& operator=(const ControllerHelperSkin&) = delete;

    // Every line and the title hidden; joins the device change once however often it runs.
    void Setup();
    // Title and lines hidden; the stored actions stay.
    void Close();
    void SetTitle(const std::string& text);
    // Stores the action under its id and draws it into the label; nothing without a label.
    void SetAction(Brasswick::Engine::Label* label, const Action& action);
    // Slot 1 to 8; the label of that slot.
    void SetAction(int slot, const Action& action) { SetAction(Line(slot), action); }
    // Slot 1 to 8.
    Action GetAction(int slot) const;
    Brasswick::Engine::Label* Line(int slot) const;
    void OnControllerTypeChange(ControllerManager::CONTROLLER_TYPE type);
    void OnDestroy();

    // Draws one action into a line: the glyph, a space and the text with its parameters
    // filled in (the text alone without a glyph); an empty text hides the line.
    static void Render(Brasswick::Engine::Label* label, const Action& action);

    // The paths read from content, resolved under the legend's object.
    void Load(const Brasswick::Engine::FieldReader& fields);
    void Check(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner) const;
    // Returns what is missing ("" when nothing is).
    std::string Resolve(const Brasswick::Engine::GameObject& owner);

private:
    ControllerManager::ChangeHandler Handler() { return {this, &ControllerHelperSkin::OnControllerTypeChange}; }
    void HideLines();

    std::string containerPath;
    std::string titlePath;
    std::array<std::string, kSlots> actionPaths;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UI
