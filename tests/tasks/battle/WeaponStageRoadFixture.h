#pragma once

#include "BattleRoadFixture.h"

#include "entities/Forgewright.h"

#include <gtest/gtest.h>

// The weapon stage of the fight room: Aldren beside the west cognition pylon (filled, so he
// collects from it when his control comes), the drudge behind him, the two warriors six cells
// east, whose first turn's walk toward him brings them inside his weapons' reach. Aldren wears
// his model, whose animations fire his weapons, and the pointer is listened to. Plays that leave
// the units their own interface HUD say so.
class WeaponStageRoadFixture : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 5}, {2, 6}, {10, 5}, {10, 7}}; }
    bool FillsThePylons() const override { return true; }
    virtual bool GivesInterfaceHud() const { return true; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* commander = dynamic_cast<Cindral::Dungeon::Entities::Forgewright*>(aldren->GetEntity());
        ASSERT_NE(commander, nullptr);
        ASSERT_NE(commander->SpawnModel(), nullptr);
        if (GivesInterfaceHud()) GiveInterfaceHud({aldren, warriorA, warriorB});
        ListenToThePointer();
    }
};
