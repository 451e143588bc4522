/*
 * Owns the lanes and drives them: Append resolves a step and routes it to its lane, and Update
 * advances the lanes one after another in creation order. The vector owns the lanes and fixes that
 * order, while the index map only finds them by number, so the two must change together. Any
 * lookup through GetLayer may create a lane.
 */
#include "blackbox/Timeline.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/IStepFactory.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "framework/Log/Console.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Timelines {

using Brasswick::Engine::Log;

Timeline::Timeline() = default;

Timeline::~Timeline() = default;

void Timeline::Initialize()
{
    for (TimelineConfig::LAYER layer : TimelineConfig::LAYERS) {
        // Called only to create the lane. Doing this first puts the named lanes ahead of lanes
        // made later in the update order.
        GetLayer(layer);
    }
    // Lists the mission's timeline, whichever instance registered last: the command outlives
    // no timeline it points at.
    Brasswick::Log::Console::AddCommand("Steps", [] {
        Timeline* timeline = BlackboxManager::GetTimeline();
        return timeline ? timeline->LogSteps() : std::string();
    });
}

TimelineLayer& Timeline::GetLayer(TimelineConfig::LAYER layer)
{
    const auto found = index.find(layer);
    if (found != index.end()) {
        return *found->second;
    }
    // Lanes are held by unique_ptr so that their addresses survive growth of the vector; the raw
    // pointers in the index and the references handed out depend on it.
    layers.push_back(std::make_unique<TimelineLayer>(layer));
    TimelineLayer* created = layers.back().get();
    index.emplace(layer, created);
    return *created;
}

void Timeline::Append(std::shared_ptr<Steps::IStep> step, TimelineConfig::LAYER layer,
                      TimelineConfig::SUB_LAYER subLayer)
{
    // dynamic_cast of a null pointer gives null, so a null step passes through to the check below,
    // which also catches a factory whose product is null.
    if (auto* factory = dynamic_cast<Steps::IStepFactory*>(step.get())) {
        step = factory->GetStep();
    }
    if (!step) {
        Log::Warning("[Timeline] a null step was appended; ignored");
        return;
    }
    GetLayer(layer).Append(std::move(step), subLayer);
}

bool Timeline::IsEmpty() const
{
    for (const std::unique_ptr<TimelineLayer>& layer : layers) {
        if (!layer->IsEmpty()) {
            return false;
        }
    }
    return true;
}

void Timeline::Update(float delta)
{
    // By index: a step may create a lane while it plays; the new lane is stepped this frame.
    for (std::size_t at = 0; at < layers.size(); ++at) {
        layers[at]->Update(delta);
    }
}

void Timeline::Destroy()
{
    for (std::size_t at = 0; at < layers.size(); ++at) {
        layers[at]->Destroy();
    }
    // The index goes before the lanes it points at are freed, so no lookup can return a dead one.
    index.clear();
    std::vector<std::unique_ptr<TimelineLayer>> dead;
    // After the swap the member is already empty while the lanes are being freed at the end of the
    // scope.
    dead.swap(layers);
}

std::string Timeline::LogSteps()
{
    std::string text;
    for (TimelineConfig::LAYER member : TimelineConfig::LAYERS) {
        // Only named lanes are listed; a lane created under another number does not appear in this
        // text.
        TimelineLayer& layer = GetLayer(member);
        text += "Timeline layer : " + TimelineConfig::ToString(member) + "\n";
        for (const std::unique_ptr<TimelineSubLayer>& subLayer : layer.GetSubLayers()) {
            if (subLayer->GetNbSteps() == 0) {
                continue;
            }
            text += "Timeline sublayer : " + subLayer->ToString() + "\n";
            for (const std::shared_ptr<Steps::IStep>& step : subLayer->GetSteps()) {
                text += "Step : " + step->ToString() + "\n";
            }
        }
    }
    return text;
}

} // namespace Cindral::Dungeon::Blackbox::Timelines
