#pragma once

#include "framework/Delegates/Event.h"
#include "framework/GameSystems/AssetLibrary.h"
#include "ui/input/ControllerHelperTypes.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>

namespace Brasswick::Engine {
class GameObject;
class Selectable;
class InputMapping;
struct InputModuleSettings;
}

namespace Cindral::Dungeon::UI {

class ControllerHelper;

// The input device the player uses (mouse, gamepad or touch), with a forced type that wins
// over the detected one, and the event raised when it is set; gamepad focus on the UI and the
// controller legend. The component of the configuration scene forces TOUCH when it wakes and
// watches the devices every frame; everything else is static and works without it. The
// gamepad model is not detected: GetGamepadType is NONE unless a test sets one.
class ControllerManager : public Brasswick::GameSystems::AssetLibrary<ControllerManager> {
public:
    enum class CONTROLLER_TYPE { MOUSE = 0, GAMEPAD = 1, TOUCH = 2 };
    enum class GAMEPAD_TYPE { NONE = 0, XBOX = 1, PS4 = 2, SWITCH = 3, UNKNOWN = 4 };
    enum class ACTION { NONE = 0, SUBMIT = 1, CANCEL = 2 };
    // Action ids of the input map (content/input/actions.json); NONE shares 0 with the left
    // stick's horizontal axis, and no action has id 10.
    enum class CONTROLLER_MAPPING {
        NONE = 0,
        LEFT_STICK_HORIZONTAL = 0,
        LEFT_STICK_VERTICAL = 1,
        ACTION_BOTTOM_ROW_1 = 2,
        ACTION_BOTTOM_ROW_2 = 3,
        ACTION_TOP_ROW_1 = 4,
        ACTION_TOP_ROW_2 = 5,
        LEFT_SHOULDER_1 = 6,
        RIGHT_SHOULDER_1 = 7,
        LEFT_SHOULDER_2 = 8,
        RIGHT_SHOULDER_2 = 9,
        RIGHT_STICK_VERTICAL = 11,
        RIGHT_STICK_HORIZONTAL = 12,
        CENTER_1 = 13,
        CENTER_2 = 14,
        LEFT_STICK_BUTTON = 15,
        RIGHT_STICK_BUTTON = 16,
        DPAD_UP = 17,
        DPAD_DOWN = 18,
        DPAD_LEFT = 19,
        DPAD_RIGHT = 20,
    };
    using ChangeHandler = Brasswick::Delegates::Delegate<CONTROLLER_TYPE>;

    // The forced type when one is set, else the detected one (MOUSE until detected).
    static CONTROLLER_TYPE GetControllerType() { return overridedType.value_or(type); }
    // Forces the type and sets it. GAMEPAD turns the UI's mouse input off and hides the
    // cursor; MOUSE turns it on and shows the cursor; TOUCH shows the cursor.
    static void SetOverrideControllerType(CONTROLLER_TYPE value);
    // Stores the detected type, points the UI's submit and cancel at their action ids and
    // raises OnControllerTypeChange, changed or not.
    static void SetControllerType(CONTROLLER_TYPE value);
    static GAMEPAD_TYPE GetGamepadType() { return gamepadTypeOverride.value_or(GAMEPAD_TYPE::NONE); }
    // Stands in for model detection (tests); none gives NONE again.
    static void SetGamepadTypeOverride(std::optional<GAMEPAD_TYPE> value) { gamepadTypeOverride = value; }

    // The detected type, whatever the override.
    static CONTROLLER_TYPE DetectedType() { return type; }

    // The input map while a gamepad is connected and the content has loaded a map, else null.
    // Not cached: each application run has an input system of its own.
    static const Brasswick::Engine::InputMapping* Player();
    static int GetActionId(CONTROLLER_MAPPING mapping) { return static_cast<int>(mapping); }
    // The pad's submit or cancel: for a known model its button from the per-model table; for
    // an undetected one the input map's "SUBMIT" or "CANCEL" action (pad, Return and Escape
    // alike), -1 when the map lacks it (named once in the log). NONE gives 0.
    static int GetActionId(ACTION action);

    // Gamepad focus: only under GAMEPAD, with an event system and an object. Clears the UI
    // selection, then selects the object (its select event runs) at once for a delay of 0 or
    // less, else that many frames later (dropped without a live time manager, or when the
    // object is gone by then).
    static void SetSelectedObject(Brasswick::Engine::GameObject* object, int frameDelay = 0);

    // A valid focus target: active in the scene, its selectable interactable and navigable.
    static bool IsSelectableValid(Brasswick::Engine::GameObject* object);
    // Every selectable of the UI, from the last index down to 0, read from the live list at
    // each step: an index that fell outside a list shrunk meanwhile is skipped.
    class SelectableWalk {
    public:
        class iterator {
        public:
            Brasswick::Engine::Selectable* operator*() const;
            iterator& operator++();
            bool operator!=(const iterator& other) const { return index != other.index; }

        private:
            friend class SelectableWalk;
            explicit iterator(std::ptrdiff_t at);
            // Steps down past the indices the list no longer has.
            void Settle();
            std::ptrdiff_t index;
        };
        iterator begin() const;
        iterator end() const;
        bool empty() const;
    };
    static SelectableWalk GetAllSelectables() { return {}; }
    // Under GAMEPAD, the first valid selectable of GetAllSelectables gets the focus at once,
    // whatever was selected.
    static void AutoSelectObject();

    // Raised with the button's mapping on the frame a shoulder button goes down, only while
    // the gamepad is the active device.
    static inline Brasswick::Delegates::Event<CONTROLLER_MAPPING> OnGamepadButtonDown;
    // Raised with the object when gamepad focus is given to it (at once or after the delay).
    static inline Brasswick::Delegates::Event<Brasswick::Engine::GameObject*> OnGameObjectSelected;

    // The on-screen controller legend: set and set up, or cleared with null.
    static void SetControllerHelper(ControllerHelper* helper);
    static ControllerHelper* GetControllerHelper();
    // The legend wanted with a skin: shown only under GAMEPAD. Nothing without a legend.
    static void OpenControllerHelper(ControllerHelperSkinId skin);
    // The legend hidden with its title and lines, and no longer wanted. Nothing without one.
    static void CloseControllerHelper();
    // Only the legend's object hidden: still wanted, so the next change to GAMEPAD shows it.
    static void HideControllerHelper();
    // Whether a screen wants the legend; on every device change it is shown exactly when the
    // new type is GAMEPAD and this is set.
    static bool ControllerHelperIsOpened() { return controllerHelperIsOpened; }

    // OnControllerTypeChange.
    static void AddControllerTypeChangeEvent(ChangeHandler handler) { OnControllerTypeChange.Add(std::move(handler)); }
    static void RemoveControllerTypeChangeEvent(const ChangeHandler& handler) { OnControllerTypeChange.Remove(handler); }
    static std::size_t ControllerTypeChangeHandlerCount() { return OnControllerTypeChange.Count(); }
    // Tests: no override, the detected type back to MOUSE, no legend, none wanted.
    static void ResetForTests();

    // Removes every handler of the device change.
    static void ClearControllerTypeChangeEvent() { OnControllerTypeChange.Clear(); }

    // Where the pointer was when the gamepad took over; the mouse takes back from 10 px away.
    glm::vec3 mousePosition{0.0f};

protected:
    // Forces TOUCH.
    void Initialize() override;
    // Nothing under TOUCH. Under GAMEPAD the shoulder buttons. With an override only the
    // focus recovery (GAMEPAD override). Without one: under MOUSE a used pad takes over; under
    // GAMEPAD a moved pointer gives the mouse back, else the focus is recovered.
    void Update() override;

private:
    // The event system's input-module settings, null without an event system.
    static Brasswick::Engine::InputModuleSettings* standaloneInputModule();
    static void SetModuleMouseInput(bool allowed);
    static bool AnyStickPushed(const Brasswick::Engine::InputMapping& player);
    void CheckShoulderButtons(const Brasswick::Engine::InputMapping& player);
    void DetectGamepad(const Brasswick::Engine::InputMapping& player);
    bool DetectMouse();
    void RecoverFocus(const Brasswick::Engine::InputMapping& player);

    static inline CONTROLLER_TYPE type = CONTROLLER_TYPE::MOUSE;
    static inline std::optional<CONTROLLER_TYPE> overridedType;
    static inline Brasswick::Delegates::Event<CONTROLLER_TYPE> OnControllerTypeChange;
    static inline std::optional<GAMEPAD_TYPE> gamepadTypeOverride;
    static inline bool controllerHelperIsOpened = false;

    // The legend follows the new type, then the subscribers hear of it.
    static void RaiseChange(CONTROLLER_TYPE value);
};

} // namespace Cindral::Dungeon::UI
