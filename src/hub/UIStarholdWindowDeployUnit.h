#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
class HUDTextInfo;
}

namespace Cindral::Hub {

class EntityData;
class ForgewrightData;

// One place of the deployment window's line-up: a deployed unit with its life bar, an empty
// place or a locked one. A right click (or its remove button) takes the unit out of the squad.
// Fields, child paths below the place: "portrait", "imgSelected", "locker" (Image),
// "btnRemove" (object, its Button wired to Remove), "hudEntityLife" (HUDEntityLife; made from
// the UI library's life bar on first use when empty).
class UIStarholdWindowDeployUnit : public Brasswick::Engine::Component,
                                   public Brasswick::Engine::IPointerClickHandler,
                                   public Brasswick::Engine::IPointerEnterHandler,
                                   public Brasswick::Engine::IPointerExitHandler {
public:
    using OnSelectedCallback = Brasswick::Delegates::Delegate<std::shared_ptr<EntityData>>;

    std::shared_ptr<EntityData> entityData;
    Brasswick::Delegates::Event<std::shared_ptr<EntityData>> OnSelected;
    std::function<void(const std::shared_ptr<EntityData>&)> onRemove;
    std::function<void(const std::shared_ptr<ForgewrightData>&)> onRemoveForgewright;

    std::string portrait;
    std::string imgSelected;
    std::string locker;
    std::string btnRemove;
    std::string hudEntityLife;

    // A troop of the squad.
    void Populate(std::shared_ptr<EntityData> record, OnSelectedCallback selected,
                  std::function<void(const std::shared_ptr<EntityData>&)> removed);
    // A commander of the squad.
    void Populate(std::shared_ptr<ForgewrightData> record, OnSelectedCallback selected,
                  std::function<void(const std::shared_ptr<ForgewrightData>&)> removed);
    void Clean();
    void Lock();
    void Unlock();
    void Remove();
    // White, and true, for the place's own record (same GUID) or when forced; else blue.
    bool Select(const std::shared_ptr<EntityData>& record, bool force);

    virtual void Initialize();
    virtual void Hide() {}
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* ImgSelected() const;
    Brasswick::Engine::Image* Locker() const;
    Brasswick::Engine::GameObject* BtnRemove() const;
    Dungeon::UI::HUDEntityLife* LifeBar() const { return life.Get(); }
    Dungeon::UI::HUDTextInfo* TextInfo() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;

private:
    void ShowUnit(const std::string& sprite, const std::string& material, int health, int healthMax,
                  int armorPhysical, int armorEnergetic);

    Brasswick::Engine::ObjectRef<Dungeon::UI::HUDEntityLife> life;
    bool removeWired = false;
};

} // namespace Cindral::Hub
