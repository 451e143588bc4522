/*
 * Runs the sect commander's node: its record, its customised body and its two leg sounds.
 * SpawnModel builds the body from the record and stores it; RefreshModel later updates that same
 * body and does nothing until one is stored. Preparation picks the sound variant and makes both
 * loops, and destruction stops them.
 */
#include "entities/NodeKyrathiForgewright.h"

#include "entities/CindralLibrary.h"
#include "entities/ColorConstant.h"
#include "entities/KyrathiForgewright.h"
#include "entities/Node.h"
#include "entities/NodeForgewrightExtensions.h"
#include "entities/NodeKyrathiForgewrightData.h"
#include "entities/NodeKyrathiForgewrightSfx.h"
#include "entities/renderers/NodeRendererMaterialCindral.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodEventInstance.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeKyrathiForgewright.h"

namespace Cindral::Dungeon::Entities {

namespace {

// Null when there is no record or it is of another kind, so callers must test the result.
NodeKyrathiForgewrightData* RecordOf(const std::shared_ptr<Saves::ISavedInjectable>& data)
{
    return dynamic_cast<NodeKyrathiForgewrightData*>(data.get());
}

} // namespace

NodeKyrathiForgewright::NodeKyrathiForgewright()
{
    data = std::make_shared<NodeKyrathiForgewrightData>();
}

// Defined here, where FmodEventInstance is a complete type, as the unique_ptr members need for
// deletion.
NodeKyrathiForgewright::~NodeKyrathiForgewright() = default;

void NodeKyrathiForgewright::Setup(KyrathiForgewright* entity)
{
    SetupFrom(entity, "NodeKyrathiForgewright");
}

bool NodeKyrathiForgewright::CanUseTacticalPoint() const
{
    return NodeForgewrightExtensions::ExtraMovementUsesTacticalPoints();
}

void NodeKyrathiForgewright::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    // The shared index flips before it is copied: from 0, the first unit keeps 1 and the next
    // keeps 0. The member copy holds a unit's variant steady when later units flip the index.
    currentKyrathiIndex = currentKyrathiIndex != 0 ? 0 : 1;
    kyrathiIndex = currentKyrathiIndex;
    sfxMechalegsMoveEvent1 = std::make_unique<Brasswick::Sound::FmodEventInstance>(sfxMechalegsMovePath1, &GetFmodAttachable());
    sfxMechalegsMoveEvent2 = std::make_unique<Brasswick::Sound::FmodEventInstance>(sfxMechalegsMovePath2, &GetFmodAttachable());
}

void NodeKyrathiForgewright::InitializeKind()
{
    NodeControllableFmodAttachable::InitializeKind();
    // Without an entity the record has nothing bound to draw the body from.
    if (Enabled() && Record().entity) RefreshModel();
}

void NodeKyrathiForgewright::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // Each loop is tested because a unit destroyed before preparation has neither.
    if (sfxMechalegsMoveEvent1) sfxMechalegsMoveEvent1->Stop(kMechalegsStopFade);
    if (sfxMechalegsMoveEvent2) sfxMechalegsMoveEvent2->Stop(kMechalegsStopFade);
}

Hub::CustomizationForgewrightModel* NodeKyrathiForgewright::SpawnModel()
{
    NodeKyrathiForgewrightData* record = RecordOf(data);
    const CindralLibrary* library = CindralLibrary::Instance();
    // The warning blames the look first: with both look and configuration missing it says "no
    // info". A missing library is reported as a missing configuration.
    if (!record || !record->info || !library || !library->customizationForgewright) {
        Brasswick::Engine::Log::Warning("Unit " + Describe() + ": " +
                                        (!record || !record->info ? "no info" : "no customizationForgewright") +
                                        "; no model is built");
        return nullptr;
    }
    Hub::CustomizationForgewrightModel* made = library->customizationForgewright->InstanciateModel(
        record->info, record->equipments.Gets(), record->skills.GetAllSkills());
    // A failed build returns without a warning and leaves the pivot and the stored body as they
    // were.
    if (!made) return nullptr;
    Brasswick::Engine::Transform* transform = made->GetTransform();
    // Parented before it is placed, since the local position is relative to the parent.
    transform->SetParent(&GetGameObject()->GetTransform());
    transform->SetLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity. It is set in world
    // space, so the unit's own rotation does not turn the body at this point.
    transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Node* place = Get();
    if (place) place->SetPivot(made->GetGameObject());
    if (Brasswick::Rendering::NodeRenderer3D* renderer = GetNodeRenderer()) renderer->RefreshData(true);
    // Stored only now, so GetModel and RefreshModel do not see the new body during the steps
    // above.
    model = made;
    if (place) place->RefreshNodeRenderer();
    return made;
}

void NodeKyrathiForgewright::RefreshModel()
{
    Hub::CustomizationForgewrightModel* body = model.Get();
    NodeKyrathiForgewrightData* record = RecordOf(data);
    // A record without a look does not stop the refresh; only a missing body or record does.
    if (!body || !record) return;
    body->Refresh(record->info, record->equipments.Gets(), record->skills.GetAllSkills());
    if (Brasswick::Rendering::NodeRenderer3D* renderer = GetNodeRenderer()) renderer->RefreshData(false);
    if (auto* materials = GetGameObject()->GetComponentInChildren<NodeRendererMaterialCindral>(true)) {
        materials->SetLumivellColor(ColorConstant::materialLumivellColorEnemy);
    }
    // The body's own model part first, else the unit's.
    auto* part = body->GetGameObject()->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    // The fallback searches from the unit's own object, so a part outside the body can still be
    // found.
    if (!part) part = GetGameObject()->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    if (part) {
        // Switched off on the part because the relay added below plays the animation sounds
        // instead.
        part->disableTriggerSoundEvent = true;
        // One relay only, however often the body is refreshed: each animation sound plays once.
        Brasswick::Engine::GameObject* object = part->GetGameObject();
        if (!object->GetComponent<NodeKyrathiForgewrightSfx>()) object->AddComponent<NodeKyrathiForgewrightSfx>();
    }
}

bool NodeKyrathiForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeKyrathiForgewrightData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeKyrathiForgewright::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeKyrathiForgewright>(this);
}

} // namespace Cindral::Dungeon::Entities
