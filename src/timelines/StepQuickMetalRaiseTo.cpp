#include "timelines/StepQuickMetalRaiseTo.h"

#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "framework/Libraries/RoomLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Entities::QuickMetal;

constexpr const char* COLLIDER = "Collider";
constexpr const char* MODEL = "Model";
// The pillar stands a little inside its cells so that neighbours read as separate columns.
constexpr float PILLAR_INSET = 0.94f;

// The pillar under the block, made from the template on first use; null (with an error) when
// the template cannot be made.
GameObject* PillarOf(QuickMetal& block)
{
    if (GameObject* pillar = block.pillarInstance.Get()) return pillar;
    const auto* library = Brasswick::Libraries::RoomLibrary::Instance();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    const std::string path = library ? library->prefabQuickMetal : std::string();
    if (path.empty() || !app) {
        Brasswick::Engine::Log::Error("[StepQuickMetalRaiseTo] " + block.GetGameObject()->Name() +
                                      ": the room library has no quick-metal template; the block rises unseen");
        return nullptr;
    }
    std::string error;
    GameObject* pillar = app->Scenes().Instantiate(path, block.GetGameObject(), &error);
    if (!pillar) {
        Brasswick::Engine::Log::Error("[StepQuickMetalRaiseTo] the quick-metal template \"" + path + "\" cannot be made: " + error);
        return nullptr;
    }
    pillar->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    block.pillarInstance = pillar;
    QuickMetal* owner = &block;
    StepQuickMetalRaiseTo::ShapePillar(*owner, 0.0f);
    return pillar;
}

void SetCollider(QuickMetal& block, GameObject& pillar, float height)
{
    GameObject* holder = pillar.FindChild(COLLIDER);
    if (height <= 0.0f) {
        if (holder) GameObject::DestroyImmediate(holder);
        return;
    }
    if (!holder) holder = pillar.CreateChild(COLLIDER);
    holder->SetLayer(static_cast<int>(QuickMetal::GetObstacleType(height)));
    auto* box = holder->GetComponent<Brasswick::Engine::BoxCollider>();
    if (!box) box = holder->AddComponent<Brasswick::Engine::BoxCollider>();
    box->SetSize(glm::vec3(1.0f, height, 1.0f));
    box->SetCenter(glm::vec3(0.0f, height * 0.5f, 0.0f));
    (void)block;
}

std::string TweenId(const QuickMetal& block)
{
    std::ostringstream id;
    id << "QuickMetalRaise " << static_cast<const void*>(&block);
    return id.str();
}

} // namespace

StepQuickMetalRaiseTo::StepQuickMetalRaiseTo(Entities::QuickMetal* block, float height, float duration, std::function<void()> onEnded)
    : StepItem(ObjectRef<QuickMetal>(block)), height(height), duration(duration), onEnded(std::move(onEnded))
{
}

void StepQuickMetalRaiseTo::ShapePillar(Entities::QuickMetal& block, float value)
{
    GameObject* pillar = block.pillarInstance.Get();
    if (!pillar) return;
    GameObject* model = pillar->FindChild(MODEL);
    if (!model) model = pillar;
    const float width = block.Dimensions().x * PILLAR_INSET;
    const float shown = value > 0.0f ? value : 0.0f;
    model->GetTransform().SetLocalPosition(glm::vec3(0.0f, shown * 0.5f, 0.0f));
    model->GetTransform().SetLocalScale(glm::vec3(width, shown > 0.0f ? shown : 0.001f, width));
}

void StepQuickMetalRaiseTo::Start()
{
    QuickMetal* block = item.Get();
    std::function<void()> report = std::move(onEnded);
    if (!block) {
        if (report) report();
        return;
    }

    // A raise still playing on this block ends first, so its report is not lost.
    const std::string id = TweenId(*block);
    Brasswick::Engine::Tweens::KillById(id, true);

    GameObject* pillar = PillarOf(*block);
    if (pillar) {
        if (height > 0.0f) pillar->SetActive(true);
        SetCollider(*block, *pillar, height);
    }
    const ObjectRef<QuickMetal> handle(block);
    const float target = height;
    auto finish = [handle, target, report]() {
        if (QuickMetal* metal = handle.Get()) {
            if (metal->data) metal->data->height = target;
            ShapePillar(*metal, target);
            if (target <= 0.0f) {
                if (GameObject* shown = metal->pillarInstance.Get()) shown->SetActive(false);
            }
        }
        if (report) report();
    };
    if (duration <= 0.0f || !pillar) {
        finish();
        return;
    }

    const float from = block->GetHeight();
    auto current = std::make_shared<float>(from);
    auto tween = Brasswick::Engine::Tweens::To<float>(
        [current]() { return *current; },
        [current, handle](const float& value) {
            *current = value;
            if (QuickMetal* metal = handle.Get()) ShapePillar(*metal, value);
        },
        target, duration);
    tween->SetEase(Brasswick::Engine::Ease::OutSine);
    tween->SetId(id);
    tween->OnComplete(finish);
}

} // namespace Cindral::Dungeon::Timelines
