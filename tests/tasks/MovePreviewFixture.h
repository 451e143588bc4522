#pragma once

// The move aiming's sample battle (see MoveAimFixture.h) for its previews: range 4 with nothing
// walked, so cells up to 4 away are free and the next use costs 1; one point on the side; the
// effect and world-HUD libraries naming the markers and the path material; and the steps each
// preview queues kept as they are queued (Queued), before the timeline plays them.

#include "MoveAimFixture.h"
#include "support/RoomObjects.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/Node.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeVexilWarrior.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/HUDLibrary.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace MoveAimTests {

class MovePreviewFixture : public MoveAimFixture {
protected:
    using Prepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;
    using IStep = Cindral::Dungeon::Blackbox::Steps::IStep;

    void SetUp() override
    {
        MoveAimFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        ASSERT_NE(effects, nullptr);
        effects->attackLine = "Effects/VFX/attackLine";
        effects->highlightGridNodeOpportunity = "Effects/VFX/highlightGridNodeOpportunity";
        effects->highlightGridNodeCollect = "Effects/VFX/highlightGridNodeCollect";
        effects->highlightGridNodeScanGreen = "Effects/VFX/highlightGridNodeScanGreen";
        auto* hud = scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>();
        hud->matAreaLine = "Materials/AreaLine";
        hud->matPathLine = "Materials/PathLine";
        side->GetNodePlayerData()->tacticalPoint = 1;
        Place(*warrior, 20, 1);
        Metering(4.0f, 0.0f, 0);
    }

    // The move aiming dispatched as the turn dispatches it, run until it waits for the player,
    // then the steps kept so far forgotten.
    std::shared_ptr<Prepare> Aim(int frames = 12)
    {
        auto aim = MoveAimFixture::Aim(frames);
        Forget();
        return aim;
    }
    // The steps played so far are gone from the timeline: only what comes next is kept.
    void Forget()
    {
        PlayTimeline(3);
        // A step that finds no screen here holds its lane a frame more.
        for (int frame = 0; frame < 60 && !Timeline()->IsEmpty(); ++frame) PlayTimeline();
        seen.clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    }
    // The steps queued so far of the class, those still on the timeline included.
    template <class T>
    std::vector<std::shared_ptr<T>> Queued()
    {
        Keep();
        return MoveAimFixture::Queued<T>();
    }
    // The kept steps' class names, without their namespaces, those starting with one of the
    // prefixes only.
    std::vector<std::string> Kinds(const std::vector<std::string>& prefixes)
    {
        Keep();
        std::vector<std::string> kinds;
        for (const auto& step : seen) {
            std::string name = step->ToString();
            name = name.substr(0, name.find(' '));
            if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
            for (const std::string& prefix : prefixes) {
                if (name.rfind(prefix, 0) == 0) {
                    kinds.push_back(name);
                    break;
                }
            }
        }
        return kinds;
    }

    // The floating texts queued since the last Forget, as "Show <unit> <line 1>" (or
    // "Show <unit> line 2: <text>" for a text on the second line) and "Hide <unit>".
    std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        Keep();
        for (const auto& step : seen) {
            if (auto show = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>(step)) {
                const std::string text = show->GetLine1().empty() ? "line 2: " + show->GetLine2() : show->GetLine1();
                labels.push_back("Show " + Cindral::Config::NodeName::Of(show->GetNode()) + " " + text);
            } else if (auto hide = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide>(step)) {
                labels.push_back("Hide " + hide->GetNodeName());
            }
        }
        return labels;
    }

    // An enemy warrior of the sample content on the cell, active, holding the test content's
    // opportunity strike.
    Entities::NodeVexilWarrior* Attacker(const std::string& name, int x, int z)
    {
        auto* unit = Warrior(name, x, z);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        EXPECT_NE(GiveTo(unit, "Test Opportunity Strike"), nullptr);
        return unit;
    }
    // A cognition store holding `points`, active and registered, on the cell.
    Entities::NodeTacticalPointVexilArchive* Archive(const std::string& name, int points, int x, int z)
    {
        auto* store = RoomObjects::Store(*scene, name, points);
        ContentUnits::Place(*store, Cell(x, z));
        store->RefreshSearch();
        return store;
    }
};

} // namespace MoveAimTests
