/*
 * Holds the cast in game::kMinions and the control table in layout::kControls to one another
 * without building a window. The two are joined only by control names, so rowNamed() finds the row
 * for a name taken from the cast, and the tests compare its page, kind and portrait. The check
 * runs both ways: from the cast to the table, then from the table back to the cast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "game/Cast.h"
#include "ui/Layout.h"

namespace {

const layout::Control& rowNamed(std::string_view name) {
    const auto& table = layout::kControls;
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const layout::Control& r) { return r.name == name; });
    EXPECT_NE(row, table.end()) << name;
    return *row;
}

// Each minion's fields and buttons stand together on a page of its own, in the order of
// the cast, and every button of the window belongs to exactly one minion.
TEST(Cast, eachMinionsControlsStandOnItsOwnPage) {
    std::set<std::string_view> castButtons;
    int page = 0;
    for (const game::Minion& minion : game::kMinions) {
        // Pages count from 1, because page 0 marks the controls that stand outside the tab panel.
        ++page;
        SCOPED_TRACE(minion.nameField);
        // The two field names are wrapped in optionals so that they fit one list with the buttons,
        // which a minion may lack.
        for (const auto& name : {std::optional(minion.nameField), std::optional(minion.powerField),
                                 minion.candyButton, minion.persuadeButton, minion.despairButton}) {
            if (name) {
                EXPECT_EQ(rowNamed(*name).page, page) << *name;
            }
        }
        for (const auto& button :
             {minion.candyButton, minion.persuadeButton, minion.despairButton}) {
            if (button) {
                EXPECT_EQ(rowNamed(*button).kind, platform::ControlKind::PushButton) << *button;
                // insert() reports false for a name already in the set, so a button claimed by two
                // minions fails here.
                EXPECT_TRUE(castButtons.insert(*button).second) << *button;
            }
        }
        // Only the fifth minion goes without candy and persuasion and has the despair button
        // instead.
        EXPECT_EQ(page == 5, !minion.candyButton);
        EXPECT_EQ(page == 5, !minion.persuadeButton);
        EXPECT_EQ(page == 5, minion.despairButton.has_value());
    }
    for (const layout::Control& row : layout::kControls) {
        if (row.kind == platform::ControlKind::PushButton) {
            // A count of 0 means a button that no minion names.
            EXPECT_EQ(castButtons.count(row.name), 1u) << row.name;
        }
    }
    for (const std::string_view field :
         {game::kDemonKingName, game::kAngerLevel, game::kCaptorsName, game::kThirdCaptorName,
          game::kPersuasionLevel}) {
        EXPECT_EQ(rowNamed(field).page, 0) << field;
    }
}

// Every portrait well shows the portrait its getter loads; the rest show none.
TEST(Cast, eachWellNamesTheGetterOfItsPortrait) {
    const std::map<std::string_view, std::string_view> portraits = {
        {"ImageWell1", "mao"},     {"ImageWell3", "kamomiru"}, {"ImageWell4", "sikaku"},
        {"ImageWell2", "nikkusu"}, {"ImageWell5", "maru"},     {"ImageWell7", "nasyu"},
        {"ImageWell6", "torio"},
    };
    for (const layout::Control& row : layout::kControls) {
        if (row.kind == platform::ControlKind::ImageWell) {
            ASSERT_TRUE(row.portrait.has_value()) << row.name;
            // at() throws for a well missing from the map, so a new well fails the test until its
            // portrait is listed.
            EXPECT_EQ(*row.portrait, portraits.at(row.name));
        } else {
            EXPECT_FALSE(row.portrait.has_value()) << row.name;
        }
    }
}

}  // namespace
