#include "timelines/StepQuickMetalRaiseTo.h"

#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "framework/Libraries/RoomLibrary.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Entities::QuickMetal;

constexpr const char* COLLIDER = "Collider";
constexpr const char* LIBRARY_FIELD = "RoomLibrary.prefabQuickMetal";

// The end report of one raise: whatever ends it (completion, a later raise, an instant move),
// the owner hears of it once.
class EndReport {
public:
    explicit EndReport(std::function<void()> callback) : callback(std::move(callback)) {}
    void operator()()
    {
        std::function<void()> once = std::move(callback);
        callback = nullptr;
        if (once) once();
    }

private:
    std::function<void()> callback;
};

std::string NameOf(const QuickMetal& block)
{
    return block.GetGameObject() ? block.GetGameObject()->Name() : std::string("(block)");
}

// The pillar under the block, made from the template on first use and left inactive; null (with
// an error naming the library field) when the template is missing or has no column.
GameObject* PillarOf(QuickMetal& block)
{
    if (GameObject* pillar = block.pillarInstance.Get()) return pillar;
    const auto* library = Brasswick::Libraries::RoomLibrary::Instance();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    const std::string path = library ? library->prefabQuickMetal : std::string();
    if (path.empty() || !app) {
        Brasswick::Engine::Log::Error(std::string("[StepQuickMetalRaiseTo] ") + NameOf(block) + ": no quick-metal template in " +
                                      LIBRARY_FIELD + "; the block moves without its pillar");
        return nullptr;
    }
    std::string error;
    GameObject* pillar = app->Scenes().Instantiate(path, block.GetGameObject(), &error);
    if (!pillar) {
        Brasswick::Engine::Log::Error(std::string("[StepQuickMetalRaiseTo] the quick-metal template \"") + path + "\" of " +
                                      LIBRARY_FIELD + " cannot be made: " + error + "; the block moves without its pillar");
        return nullptr;
    }
    if (pillar->ChildCount() == 0 || !pillar->GetChild(0)) {
        Brasswick::Engine::Log::Error(std::string("[StepQuickMetalRaiseTo] the quick-metal template \"") + path + "\" of " +
                                      LIBRARY_FIELD + " has no column as its first child; the block moves without its pillar");
        GameObject::DestroyImmediate(pillar);
        return nullptr;
    }
    pillar->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    pillar->SetActive(false);
    block.pillarInstance = pillar;
    return pillar;
}

// The first box collider among the pillar's active children.
GameObject* ColliderOf(const GameObject& pillar)
{
    for (std::size_t index = 0; index < pillar.ChildCount(); ++index) {
        GameObject* child = pillar.GetChild(index);
        if (child && child->ActiveSelf() && child->GetComponent<Brasswick::Engine::BoxCollider>()) return child;
    }
    return nullptr;
}

// A raise to a positive height blocks rays up to that height; a sink to 0 frees the cells at once.
void SetCollider(GameObject& pillar, float height)
{
    GameObject* holder = ColliderOf(pillar);
    if (height <= 0.0f) {
        if (holder) GameObject::DestroyImmediate(holder);
        return;
    }
    if (!holder) {
        holder = pillar.CreateChild(COLLIDER);
        holder->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        holder->GetTransform().SetLocalScale(glm::vec3(1.0f));
        holder->AddComponent<Brasswick::Engine::BoxCollider>();
    }
    holder->SetLayer(Brasswick::Rendering::Engine3DLayer::GetLayerIndex(QuickMetal::GetObstacleType(height)));
    auto* box = holder->GetComponent<Brasswick::Engine::BoxCollider>();
    box->SetCenter(glm::vec3(0.0f));
    box->SetSize(glm::vec3(1.0f, height, 1.0f));
}

// The pillar shown and spread over the block's cells.
void ShowPillar(QuickMetal& block)
{
    GameObject* pillar = block.pillarInstance.Get();
    if (!pillar) return;
    pillar->SetActive(true);
    const glm::vec3 size = block.Dimensions();
    pillar->GetTransform().SetLocalScale(glm::vec3(size.x, 1.0f, size.z));
}

// The end of a movement: the record takes the height, a sunk pillar is hidden.
void Settle(QuickMetal& block, float height)
{
    if (block.data) block.data->height = height;
    StepQuickMetalRaiseTo::ShapePillar(block, height);
    if (block.GetHeight() <= 0.0f) {
        if (GameObject* pillar = block.pillarInstance.Get()) pillar->SetActive(false);
    }
}

} // namespace

StepQuickMetalRaiseTo::StepQuickMetalRaiseTo(Entities::QuickMetal* block, float height, float duration, std::function<void()> onEnded)
    : StepItem(ObjectRef<QuickMetal>(block)), height(height), duration(duration), onEnded(std::move(onEnded))
{
}

void StepQuickMetalRaiseTo::ShapePillar(Entities::QuickMetal& block, float value)
{
    GameObject* pillar = block.pillarInstance.Get();
    GameObject* column = pillar && pillar->ChildCount() > 0 ? pillar->GetChild(0) : nullptr;
    if (!pillar) return;
    pillar->GetTransform().SetLocalPosition(glm::vec3(0.0f, -value * 0.5f, 0.0f));
    if (column) column->GetTransform().SetLocalScale(glm::vec3(1.0f, value, 1.0f));
}

void StepQuickMetalRaiseTo::Start()
{
    auto report = std::make_shared<EndReport>(std::move(onEnded));
    QuickMetal* block = item.Get();
    if (!block) {
        Brasswick::Engine::Log::Error("[StepQuickMetalRaiseTo] the quick-metal block is gone; nothing moves");
        (*report)();
        return;
    }

    Brasswick::Engine::Transform& transform = block->GetGameObject()->GetTransform();
    // A raise still playing on this block is cut short here: its own report says so once, and
    // its height is never saved.
    Brasswick::Engine::Tweens::KillByTarget(&transform, false);

    if (GameObject* pillar = PillarOf(*block)) SetCollider(*pillar, height);
    const float target = height;
    const float top = block->baseLocalPosition.y + target;

    if (duration <= 0.0f) {
        glm::vec3 local = transform.LocalPosition();
        local.y = top;
        transform.SetLocalPosition(local);
        ShowPillar(*block);
        Settle(*block, target);
        (*report)();
        return;
    }

    const ObjectRef<QuickMetal> handle(block);
    auto tween = Brasswick::Engine::Tweens::MoveAxis(transform, 1, top, duration, true);
    tween->SetEase(Brasswick::Engine::Ease::OutSine);
    tween->OnStart([handle, target] {
        QuickMetal* metal = handle.Get();
        if (!metal) return;
        ShowPillar(*metal);
        if (target >= metal->GetHeight()) ShapePillar(*metal, target);
    });
    tween->OnComplete([handle, target, report] {
        if (QuickMetal* metal = handle.Get()) Settle(*metal, target);
        (*report)();
    });
    tween->OnKill([report] { (*report)(); });
}

} // namespace Cindral::Dungeon::Timelines
