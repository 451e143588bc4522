#pragma once

#include "blackbox/BlackboxText.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
}
namespace Cindral::Dungeon::UI {
class UIHud;
class UIHudContainer;
}

namespace Cindral::Dungeon::Entities {

class Node;

// What a grid entity shows over itself in the 3D view: world elements, children of the entity,
// and interface elements inside one screen-space HUD that the mission interface anchors to a
// point of the entity. The interface HUD is shown only while that point is in the camera's view.
// The battle and exploration variants differ in camera, container and extra per-frame rules.
// Content fields: "templateHudInUi" (a template path, may be empty), "huds" (template paths of
// world elements) and "uiPoint" (a child path; empty: the entity's own object).
class NodeHUD : public Brasswick::Engine::Component,
                public Brasswick::Triggers::IPreparable,
                public Brasswick::Triggers::IInitializable {
public:
    // The grid component on the same object; named as the entity code reads it.
    Entities::Node* Node = nullptr;
    std::string templateHudInUi;
    std::vector<std::string> huds;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> uiPoint;
    std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>> hudElements;
    std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>> uiHudElements;
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::UIHud> uiHud;
    bool isDisable = false;
    // Set once the interface HUD has been asked for with a camera to follow.
    bool anchorTried = false;

    ~NodeHUD() override;

    // A template path that names no template is a load error naming the field and the path.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Collects the elements already under the object (inactive ones too) and the node;
    // variants add their own step after this one.
    void Prepare() override;
    // Anchors the interface HUD (hidden), makes the world elements, then initialises the world
    // elements and the interface ones, in that order.
    void Initialize() override;

    // The camera the interface HUD follows, or null.
    virtual Brasswick::Engine::Camera* GetCamera() const = 0;
    // The layer that holds interface HUDs, or null.
    virtual Cindral::Dungeon::UI::UIHudContainer* GetContainer() const = 0;

    // The index-th element that is a T (from 0), world elements first; null, with a warning,
    // when there is none.
    template <class T>
    T* GetHud(int index = 0) const
    {
        int seen = 0;
        T* found = nullptr;
        const auto visit = [&](const std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>>& list) {
            for (const auto& held : list) {
                if (found) return;
                T* typed = dynamic_cast<T*>(held.Get());
                if (typed && seen++ == index) found = typed;
            }
        };
        visit(hudElements);
        visit(uiHudElements);
        if (!found) WarnMissingHud(Blackbox::BlackboxText::TypeName(typeid(T)));
        return found;
    }
    // Every world element that is a T, then every interface element that is a T.
    template <class T>
    std::vector<T*> GetHuds() const
    {
        std::vector<T*> found;
        for (const auto* list : {&hudElements, &uiHudElements}) {
            for (const auto& held : *list) {
                if (T* typed = dynamic_cast<T*>(held.Get())) found.push_back(typed);
            }
        }
        return found;
    }

    // An interface element anchored by someone else (the battle HUD) that this HUD answers for.
    void AddUiHud(Cindral::Dungeon::UI::HUDElement* element);
    // Destroys the world elements' objects, then takes the interface HUD out of its container.
    void Clear();
    // Hides everything for good: the per-frame update never shows the interface HUD again.
    void Disable();

    // Shown exactly when the viewport point is strictly inside the view and in front of it.
    static bool IsInView(const glm::vec3& viewportPoint);

protected:
    void Update() override;
    // Anchors a copy of the interface template in the container, seen by the camera, hidden; once,
    // and only with a template and a camera. True when an anchor was made.
    bool AnchorInterfaceHud();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the world elements that are screen elements (labels over the unit) into the
    // interface HUD, as its elements; nothing without an interface HUD.
    void MoveScreenElementsOnScreen();
    static void SetShown(const std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>>& elements, bool shown);

private:
    void WarnMissingHud(const std::string& typeName) const;

    std::string uiPointPath;
};

} // namespace Cindral::Dungeon::Entities
