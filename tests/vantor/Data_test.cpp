#include "vantor/Data.h"

#include <gtest/gtest.h>

#include "platform/SaveStore.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"
#include "vantor/Debug.h"

using vantor::Debug;
using platform::assets::AssetType;
using testsupport::FIXTUREROOT;
using testsupport::ScopedAssets;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace {

constexpr AssetType IMAGE = AssetType::Image;
constexpr AssetType TEXT = AssetType::Text;

class Data : public testing::Test {
 protected:
  // The library holds these entries, listed by the engine as at start-up.
  void uselibrary(std::vector<platform::assets::Entry> entries) {
    assets.emplace(FIXTUREROOT, std::move(entries));
    vantor::Data::initassets();
  }

  std::string lastlog() const { return Debug::debuglog.empty() ? "" : Debug::debuglog.back(); }

  std::optional<ScopedAssets> assets;
  TempFolder home;
  ScopedEnv xdg{"XDG_DATA_HOME", home.string()};
};

}  // namespace

TEST_F(Data, LooksAssetsUpIgnoringCase) {
  uselibrary({{"Data/Graphics/Hero.PNG", "data/graphics/tiles3x3.png", IMAGE},
              {"data/text/lines.txt", "data/text/lines.txt", TEXT},
              {"data/graphics/removed.png", "data/graphics/removed.png", IMAGE}});
  EXPECT_EQ(vantor::Data::embeddedassets_original,
            (std::vector<std::string>{"Data/Graphics/Hero.PNG", "data/text/lines.txt", "data/graphics/removed.png"}));
  EXPECT_EQ(vantor::Data::embeddedassets,
            (std::vector<std::string>{"data/graphics/hero.png", "data/text/lines.txt", "data/graphics/removed.png"}));
  EXPECT_TRUE(vantor::Data::assetexists("data/graphics/hero.png"));
  EXPECT_FALSE(vantor::Data::assetexists("data/graphics/hero"));
  EXPECT_FALSE(vantor::Data::assetexists("data/graphics/removed.png")) << "listed, but its file is not there";
  auto hero = vantor::Data::getgraphicsasset("DATA/graphics/hero.png");
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->width, 36);
  EXPECT_EQ(vantor::Data::gettextasset("DATA/TEXT/Lines.TXT"), "one\r\ntwo\r\n");
  EXPECT_TRUE(vantor::Data::getfontasset("data/TEXT/lines.txt").value_or("").ends_with("data/text/lines.txt"));
  EXPECT_EQ(vantor::Data::getsoundasset("data/sounds/none.ogg"), std::nullopt);
  EXPECT_EQ(vantor::Data::getgraphicsasset("data/graphics/none.png"), std::nullopt);
}

TEST_F(Data, OfTwoIdsDifferingInCaseTheFirstListedWins) {
  uselibrary({{"a.png", "data/graphics/tiles3x3.png", IMAGE}, {"A.png", "data/graphics/atlas.png", IMAGE}});
  for (const char* name : {"a.png", "A.png"}) {
    auto picture = vantor::Data::getgraphicsasset(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, 36) << name;
  }
}

TEST_F(Data, FindsAssetsByFolderAndEnding) {
  uselibrary({{"Data/Sounds/Alarm.ogg", "data/sounds/alarm.ogg", AssetType::Sound}});
  EXPECT_TRUE(vantor::Data::assetexists_infolder("data/sounds/", "alarm.OGG"));
  EXPECT_TRUE(vantor::Data::assetexists_infolder("", ""));
  EXPECT_FALSE(vantor::Data::assetexists_infolder("data/graphics/", "alarm.ogg"));
  EXPECT_FALSE(vantor::Data::assetexists_infolder("data/sounds/", "x-alarm.ogg"));
}

TEST_F(Data, LoadtextSplitsLinesAndNeedsTheExactId) {
  uselibrary({{"data/text/lines.txt", "data/text/lines.txt", TEXT},
              {"data/text/Upper.txt", "data/text/lines.txt", TEXT},
              {"data/text/vanished.txt", "data/text/vanished.txt", TEXT}});
  EXPECT_EQ(vantor::Data::loadtext("lines"), (std::vector<std::string>{"one", "two", ""}));
  EXPECT_TRUE(Debug::debuglog.empty());
  for (const char* name : {"LINES", "upper", "vanished", "nothing"}) {
    EXPECT_EQ(vantor::Data::loadtext(name), std::vector<std::string>{""}) << name;
    EXPECT_EQ(lastlog(), "ERROR: In loadtext, cannot find \"data/text/" + std::string(name) + ".txt\".") << name;
  }
}

TEST_F(Data, Blank2darrayIsIndexedXThenY) {
  struct Case {
    std::int32_t width, height;
    std::size_t lists, length;
  } cases[] = {{3, 2, 3, 2}, {0, 5, 0, 0}, {-1, 5, 0, 0}, {2, 0, 2, 0}, {2, -4, 2, 0}};
  for (auto c : cases) {
    auto grid = vantor::Data::blank2darray(c.width, c.height);
    ASSERT_EQ(grid.size(), c.lists) << c.width << "x" << c.height;
    for (const auto& column : grid) EXPECT_EQ(column, std::vector<std::int32_t>(c.length, 0));
  }
}

TEST_F(Data, SavedValuesOutliveTheOpenStore) {
  vantor::Data::save("depth", std::int32_t{7});
  vantor::Data::save("name", std::string("runner"));
  EXPECT_EQ(vantor::Data::savefile(), "vantorgame");
  EXPECT_TRUE(Debug::debuglog.empty());
  vantor::Data::so.reset();  // as in a new run of the game
  EXPECT_EQ(vantor::Data::load("depth"), vantor::Data::SaveValue(std::int32_t{7}));
  EXPECT_EQ(vantor::Data::load("name"), vantor::Data::SaveValue(std::string("runner")));
  EXPECT_EQ(platform::savestore::read("vantorgame").size(), 2u);
}

TEST_F(Data, AMissingValueNamesTheStoreUnlessItIsTheDefault) {
  EXPECT_EQ(vantor::Data::load("never"), std::nullopt);
  EXPECT_EQ(lastlog(), "Error: There is no value stored for \"never\"");
  vantor::Data::changesavefile("slot2");
  EXPECT_EQ(vantor::Data::load("never"), std::nullopt);
  EXPECT_EQ(lastlog(), "Error: Savefile + \"slot2\" has no value stored for \"never\"");
}

TEST_F(Data, SettingTheSameSavefileKeepsTheStoreButChangingReopensIt) {
  vantor::Data::setsavefile("slot");
  vantor::Data::save("k", true);
  platform::savestore::write("slot", {{"k", false}});  // changed behind the game's back
  vantor::Data::setsavefile("slot");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(true));
  vantor::Data::changesavefile("slot");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(false));
}

TEST_F(Data, AFailedSaveIsLoggedAndTheValueStaysInMemory) {
  home.write("blocker", "a file where the folder should be");
  ScopedEnv blocked("XDG_DATA_HOME", (home.path() / "blocker").string());
  vantor::Data::save("score", 1.5);
  EXPECT_EQ(lastlog(), "Error: Unable to save \"score\".");
  EXPECT_EQ(vantor::Data::load("score"), vantor::Data::SaveValue(1.5));
}

TEST_F(Data, DeletesaveClearsTheOpenStoreOrAnotherOneApart) {
  vantor::Data::save("k", true);
  platform::savestore::write("other", {{"x", true}});
  vantor::Data::deletesave("other");
  EXPECT_TRUE(platform::savestore::read("other").empty());
  EXPECT_EQ(vantor::Data::savefile(), "vantorgame");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(true));

  vantor::Data::deletesave();
  EXPECT_EQ(vantor::Data::load("k"), std::nullopt);
  EXPECT_TRUE(platform::savestore::read("vantorgame").empty());
}

TEST_F(Data, DeletesaveOfTheEmptyNameBeforeAnyStoreDoesNothing) {
  vantor::Data::deletesave("");
  EXPECT_FALSE(vantor::Data::so);
  EXPECT_EQ(vantor::Data::savefile(), "");
  EXPECT_TRUE(Debug::debuglog.empty());
}
