#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/InputModuleSettings.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/ScriptedUIInput.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Brasswick::Engine {

class GameObject;
class IUIInputSource;

// Routes pointer, wheel and navigation input to the widgets, once per frame after layout.
// The first enabled one is Current(). Pointer: enter and exit (to the objects between the old
// and new one under the pointer and their common ancestor), down (to the nearest down
// handler up from the hit, else the nearest click handler), up (to the object that took the
// down), click (when the up lands where the down went; clickCount grows for presses on the
// same object less than 0.3 s apart), potential drag, begin drag once the pointer has moved
// pixelDragThreshold pixels from the press (at once without the threshold), drag, drop (to
// the nearest drop handler under the pointer) then end drag; wheel to the nearest scroll
// handler. Keys: move, submit and cancel go to the current selection; with none, the first
// move or submit selects the first-selected object (when it is active) instead.
class EventSystem : public Component {
public:
    static constexpr double kDoubleClickSeconds = 0.3;

    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
    // Deselects the old selection (deselect event), then selects (select event); null clears.
    // Ignored while a selection change is running.
    void SetSelectedGameObject(GameObject* object, bool byPointer = false);
    bool SelectionByPointer() const { return selectedByPointer; }
    bool AlreadySelecting() const { return selecting; }
    GameObject* FirstSelectedGameObject() const { return firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected = object; }

    int PixelDragThreshold() const { return dragThreshold; }
    void SetPixelDragThreshold(int pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }
    InputModuleSettings& Settings() { return settings; }

    // Null goes back to the built-in scripted source.
    void SetInputSource(IUIInputSource* source) { external = source; }
    IUIInputSource& Input() { return external ? *external : scripted; }
    ScriptedUIInput& Scripted() { return scripted; }

    // The pointer is over a ray-cast target (as of this frame's routing).
    bool IsPointerOverGameObject() const { return pointerOver; }
    // Every widget under the screen point, topmost first, from the current UI.
    void RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) const;
    // The left button's pointer data.
    const PointerEventData& Pointer() const { return pointers[0]; }

    // One frame of routing over the frame's graphic order (the UI system calls it).
    void Process();

    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer();
    void ProcessButton(int button, GameObject* hit, const RaycastResult& cast);
    void Hover(PointerEventData& data, GameObject* target);
    void ProcessNavigation();

    static inline std::vector<EventSystem*> enabledSystems;

    ScriptedUIInput scripted;
    IUIInputSource* external = nullptr;
    InputModuleSettings settings;
    PointerEventData pointers[3];
    std::vector<RaycastResult> hits;
    ObjectRef<GameObject> selected;
    ObjectRef<GameObject> firstSelected;
    glm::vec2 lastPosition{0.0f};
    int dragThreshold = 10;
    bool selectedByPointer = false;
    bool selecting = false;
    bool pointerOver = false;
    bool started = false;
};

} // namespace Brasswick::Engine
