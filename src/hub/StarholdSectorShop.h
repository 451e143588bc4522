#pragma once

#include "hub/StarholdSector.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
class Routine;
class Transform;
}
namespace Cindral::Dungeon::Data {
class Equipment;
}

namespace Cindral::Hub {

class CustomizationForgewrightModel;
class ForgewrightData;

// The ship's shop sector, paired with the shop screen (`UIStarholdWindowShop`): a hologram
// commander on which the hovered blueprint's item is tried on.
// Scene fields: "fmodAmbianceEvent", "forgewrightContainer" (child path holding the preview),
// "matHologram" (material name given to every renderer of the preview).
class StarholdSectorShop : public StarholdSector {
public:
    std::string forgewrightContainer;
    std::shared_ptr<Brasswick::Engine::Material> matHologram;
    // The preview commander's model, made by Select.
    Brasswick::Engine::ObjectRef<CustomizationForgewrightModel> model;
    // The preview's record, kept while its model spawns and shows.
    std::shared_ptr<ForgewrightData> commander;

    IStarholdWindow* GetWindow() override;
    // The ambience, and a fresh default commander in hologram as the preview.
    void Select() override;
    void ShowPreview();
    void HidePreview();
    // Shows the item on the preview on the first slot it may go in.
    void Preview(const std::shared_ptr<Dungeon::Data::Equipment>& equipment);
    // The preview as it was made: its saved choices, in hologram.
    void ResetPreview();

    Brasswick::Engine::GameObject* Container() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void ApplyHologram();
    // Spawns the preview, then paints it again once the spawn's late refresh has put the
    // pieces' own materials back.
    Brasswick::Engine::Routine CrtSpawnPreview(std::shared_ptr<ForgewrightData> shown, Brasswick::Engine::Transform* container);
    // The preview model, or null with a warning naming the operation.
    CustomizationForgewrightModel* PreviewModel(const char* operation) const;

    // The spawn of the preview in progress, stopped before its record is replaced.
    Brasswick::Engine::RoutineHandle spawning;
};

} // namespace Cindral::Hub
