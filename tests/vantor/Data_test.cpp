/*
 * Exercises the asset lookups and the save store of vantor::Data against real files. Asset tests
 * hand the engine a made-up library whose ids point at fixture files, then look them up by id,
 * folder or ending. Save tests point XDG_DATA_HOME at a temporary folder and compare what the
 * engine holds in memory with what platform::savestore reads from disk. Calls that could hang, or
 * that need several processes, run in a forked child that reports back through a pipe.
 */
#include "vantor/Data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/SaveStore.h"
#include "platform/Wholefile.h"
#include "support/Patience.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"
#include "vantor/Debug.h"

using vantor::Debug;
using platform::assets::AssetType;
using testsupport::FIXTUREROOT;
using testsupport::ScopedAssets;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace fs = std::filesystem;

namespace {

constexpr AssetType IMAGE = AssetType::Image;
constexpr AssetType TEXT = AssetType::Text;

// How a call run in a child process went: what it said, and how the child ended (its
// exit status, or 128 + the signal that ended it).
struct Childrun {
  std::string said;
  int status;
};

// Runs the call in a child process, which its alarm ends should the call hang, so
// that a hang fails the test instead of holding the suite.
Childrun inchild(const std::function<std::string()>& call) {
  constexpr auto HANGLIMIT = static_cast<unsigned>(testsupport::PATIENCE.count());  // seconds
  int said[2];
  if (pipe(said) != 0) return {"no pipe", -1};
  const pid_t child = fork();
  if (child == 0) {
    // The child ends here, whatever the call does: at once, since the parent's files
    // and destructors are the parent's, and an exception ends it as it ends the game.
    [&]() noexcept {
      close(said[0]);
      // SIGALRM's default action ends the process, so a hang comes back as status 128 + 14 = 142
      // on Linux.
      alarm(HANGLIMIT);
      const std::string text = call();
      const bool told = write(said[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
      std::_Exit(told ? 0 : 1);
    }();
  }
  // The parent must drop its own write end, or the read loop below would never meet the end of the
  // pipe.
  close(said[1]);
  std::string text;
  char chunk[256];
  // Reading comes before waitpid, so a child with more to say than the pipe holds is not left
  // blocked in write. The loop ends when the last copy of the write end closes, including copies
  // held by processes the child forked itself.
  for (ssize_t got; (got = read(said[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
  close(said[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

// Shares its name with the engine's class, which is why the tests spell out vantor::Data.
class Data : public testing::Test {
 protected:
  // The library holds these entries, listed by the engine as at start-up.
  void uselibrary(std::vector<platform::assets::Entry> entries) {
    // The library must be in place before initassets, which takes its list of ids from it.
    assets.emplace(FIXTUREROOT, std::move(entries));
    vantor::Data::initassets();
  }

  std::string lastlog() const { return Debug::debuglog.empty() ? "" : Debug::debuglog.back(); }

  fs::path storefile() const { return home.path() / "quandrel" / "vantorgame.json"; }

  std::optional<ScopedAssets> assets;
  // Declared before xdg, whose initialiser uses its path; members are destroyed in reverse, so the
  // variable is let go before the folder.
  TempFolder home;
  ScopedEnv xdg{"XDG_DATA_HOME", home.string()};
};

}  // namespace

TEST_F(Data, LooksAssetsUpIgnoringCase) {
  // Each entry is an id, the file behind it and its type. Hero.PNG is backed by tiles3x3.png,
  // which is 36 pixels wide, so the width below shows which file was read.
  uselibrary({{"Data/Graphics/Hero.PNG", "data/graphics/tiles3x3.png", IMAGE},
              {"data/text/lines.txt", "data/text/lines.txt", TEXT},
              {"data/graphics/removed.png", "data/graphics/removed.png", IMAGE}});
  // Both lists keep the library's order; only the second is lower-cased.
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
  // A font lookup yields the path of the file rather than its contents, and the entry's type does
  // not matter here.
  EXPECT_TRUE(vantor::Data::getfontasset("data/TEXT/lines.txt").value_or("").ends_with("data/text/lines.txt"));
  EXPECT_EQ(vantor::Data::getsoundasset("data/sounds/none.ogg"), std::nullopt);
  EXPECT_EQ(vantor::Data::getgraphicsasset("data/graphics/none.png"), std::nullopt);
}

TEST_F(Data, OfTwoIdsDifferingInCaseTheFirstListedWins) {
  // Both ids become a.png once lower-cased. Either spelling must reach the first entry's picture,
  // 36 pixels wide, and never the atlas.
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
  // The name must match from its start: alarm.ogg is in the folder, but the longer x-alarm.ogg is
  // not an ending of its id.
  EXPECT_FALSE(vantor::Data::assetexists_infolder("data/sounds/", "x-alarm.ogg"));
}

TEST_F(Data, LoadtextSplitsLinesAndNeedsTheExactId) {
  uselibrary({{"data/text/lines.txt", "data/text/lines.txt", TEXT},
              {"data/text/Upper.txt", "data/text/lines.txt", TEXT},
              {"data/text/vanished.txt", "data/text/vanished.txt", TEXT}});
  // Both \r\n pairs count as one break each, and the break at the end of the file leaves a last
  // empty line.
  EXPECT_EQ(vantor::Data::loadtext("lines"), (std::vector<std::string>{"one", "two", ""}));
  EXPECT_TRUE(Debug::debuglog.empty());
  // Four ways to miss: two names differ from a listed id only in case, one is listed but has no
  // file, and one is not listed. Unlike the lookups above, loadtext does not ignore case.
  for (const char* name : {"LINES", "upper", "vanished", "nothing"}) {
    EXPECT_EQ(vantor::Data::loadtext(name), std::vector<std::string>{""}) << name;
    EXPECT_EQ(lastlog(), "ERROR: In loadtext, cannot find \"data/text/" + std::string(name) + ".txt\".") << name;
  }
  // A byte past the limit: not read, and its line names it and its size.
  const auto size = fs::file_size(FIXTUREROOT + "/data/text/lines.txt");
  platform::setlargestfile(size - 1);
  EXPECT_EQ(vantor::Data::loadtext("lines"), std::vector<std::string>{""});
  EXPECT_EQ(lastlog(), "ERROR: Cannot read \"data/text/lines.txt\": " + platform::toolargefault(size) + ".");
}

TEST_F(Data, Blank2darrayIsIndexedXThenY) {
  struct Case {
    std::int32_t width, height;
    std::size_t lists, length;
  } cases[] = {{3, 2, 3, 2}, {0, 5, 0, 0}, {-1, 5, 0, 0}, {2, 0, 2, 0}, {2, -4, 2, 0}};
  // The first index is x, so 3 by 2 gives three lists of two zeros. Negative sizes count as zero:
  // -1 by 5 has no lists, while 2 by -4 has two empty ones.
  for (auto c : cases) {
    auto grid = vantor::Data::blank2darray(c.width, c.height);
    ASSERT_EQ(grid.size(), c.lists) << c.width << "x" << c.height;
    for (const auto& column : grid) EXPECT_EQ(column, std::vector<std::int32_t>(c.length, 0));
  }
}

TEST_F(Data, SavedValuesOutliveTheOpenStore) {
  vantor::Data::save("depth", std::int32_t{7});
  vantor::Data::save("name", std::string("runner"));
  // Saving without choosing a store first opens the default one, vantorgame.
  EXPECT_EQ(vantor::Data::savefile(), "vantorgame");
  EXPECT_TRUE(Debug::debuglog.empty());
  // Dropping the open store forces the loads below to read the file; otherwise they could be
  // answered from memory.
  vantor::Data::so.reset();  // as in a new run of the game
  EXPECT_EQ(vantor::Data::load("depth"), vantor::Data::SaveValue(std::int32_t{7}));
  EXPECT_EQ(vantor::Data::load("name"), vantor::Data::SaveValue(std::string("runner")));
  EXPECT_EQ(platform::savestore::read("vantorgame").size(), 2u);
}

TEST_F(Data, AMissingValueNamesTheStoreUnlessItIsTheDefault) {
  EXPECT_EQ(vantor::Data::load("never"), std::nullopt);
  EXPECT_EQ(lastlog(), "Error: There is no value stored for \"never\"");
  // The default store's message leaves its name out; any other store, such as slot2, is named.
  vantor::Data::changesavefile("slot2");
  EXPECT_EQ(vantor::Data::load("never"), std::nullopt);
  EXPECT_EQ(lastlog(), "Error: Savefile + \"slot2\" has no value stored for \"never\"");
}

TEST_F(Data, SettingTheSameSavefileKeepsTheStoreButChangingReopensIt) {
  vantor::Data::setsavefile("slot");
  vantor::Data::save("k", true);
  platform::savestore::write("slot", {{"k", false}});  // changed behind the game's back
  // The name is unchanged, so the open store stays and still answers true from memory although the
  // file now says false. Only changesavefile reads the file again.
  vantor::Data::setsavefile("slot");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(true));
  vantor::Data::changesavefile("slot");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(false));
}

TEST_F(Data, AFailedSaveIsLoggedAndTheValueStaysInMemoryTillTheNextSaveWritesIt) {
  {
    home.write("blocker", "a file where the folder should be");
    // The data folder would have to be made beneath a regular file, which the system refuses even
    // to root, so the save fails whoever runs the test.
    ScopedEnv blocked("XDG_DATA_HOME", (home.path() / "blocker").string());
    vantor::Data::save("score", 1.5);
    EXPECT_EQ(lastlog(), "Error: Unable to save \"score\".");
    EXPECT_EQ(vantor::Data::load("score"), vantor::Data::SaveValue(1.5));
  }
  // The variable is back to the temporary folder here. The save writes the whole store, so score,
  // held only in memory since the failure, reaches the disk along with depth.
  vantor::Data::save("depth", std::int32_t{2});
  EXPECT_EQ(platform::savestore::read("vantorgame"),
            (platform::savestore::Entries{{"score", 1.5}, {"depth", std::int32_t{2}}}));
}

TEST_F(Data, DeletesaveClearsTheOpenStoreOrAnotherOneApart) {
  vantor::Data::save("k", true);
  platform::savestore::write("other", {{"x", true}});
  // Clearing a store that is not open must leave the open one as it is, both its name and its
  // values.
  vantor::Data::deletesave("other");
  EXPECT_TRUE(platform::savestore::read("other").empty());
  EXPECT_EQ(vantor::Data::savefile(), "vantorgame");
  EXPECT_EQ(vantor::Data::load("k"), vantor::Data::SaveValue(true));

  vantor::Data::deletesave();
  EXPECT_EQ(vantor::Data::load("k"), std::nullopt);
  // Read past the engine, to show that the file was cleared and not just the copy in memory.
  EXPECT_TRUE(platform::savestore::read("vantorgame").empty());
}

TEST_F(Data, DeletesaveOfTheEmptyNameBeforeAnyStoreDoesNothing) {
  vantor::Data::deletesave("");
  EXPECT_FALSE(vantor::Data::so);
  EXPECT_EQ(vantor::Data::savefile(), "");
  EXPECT_TRUE(Debug::debuglog.empty());
}

// Whether loading or saving opens the store, it finds nothing there at once, without
// ending the process; the save fails and what is at the path stays.
TEST_F(Data, SomethingOtherThanAFileAtTheStoresPathIsNoStore) {
  const std::pair<const char*, std::function<void(const fs::path&)>> makers[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
      {"a fifo",
       [](const fs::path& p) {
         // mkfifo does not make parent folders, so they are created first; those already there are
         // no error.
         fs::create_directories(p.parent_path());
         ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
       }},
  };
  const struct {
    const char* name;
    std::function<std::string()> call;
    std::string said;
  } firstcalls[] = {
      {"load", [&] { return vantor::Data::load("k") ? "a value" : lastlog(); },
       "Error: There is no value stored for \"k\""},
      {"save",
       [&] {
         vantor::Data::save("k", true);
         return lastlog();
       },
       "Error: Unable to save \"k\"."},
  };
  for (const auto& [what, make] : makers) {
    make(storefile());
    // The type of the path itself, without following a link. Comparing it after each call shows
    // that a failed save did not replace the folder or fifo with a file.
    const auto kind = fs::symlink_status(storefile()).type();
    for (const auto& first : firstcalls) {
      SCOPED_TRACE(std::string(what) + ", " + first.name + " first");
      // Opening a fifo can block until its other end is opened, hence the child and its alarm. A
      // fresh child for each call also means that each one is the first to open the store, since
      // nothing it opens comes back to the parent.
      const Childrun run = inchild(first.call);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.said, first.said);
      EXPECT_EQ(fs::symlink_status(storefile()).type(), kind);
    }
    // Clears the path for the next maker, as mkfifo fails where something already exists.
    fs::remove(storefile());
  }
}

// Each writer saves pairs of its own, both starting at once; a reader meanwhile
// never finds the store's file empty or half written.
TEST_F(Data, TwoProcessesSavingIntoOneStoreKeepEachOthersPairs) {
  constexpr std::int32_t PAIRS = 20;
  const std::string writers[] = {"a", "b"};
  const Childrun run = inchild([&] {
    // A starting gate: nothing is ever written to this pipe. A writer's read returns 0 only when
    // every copy of the write end is closed.
    int start[2];
    if (pipe(start) != 0) return std::string("no pipe\n");
    for (const auto& writer : writers) {
      if (fork() != 0) continue;
      char go;
      // Without this a writer would hold the gate shut against itself and wait for ever.
      close(start[1]);
      if (read(start[0], &go, 1) < 0) std::_Exit(1);
      // The key carries the writer's name, a0 to a19 and b0 to b19, so no pair replaces another. A
      // save that rewrote the file from one process's memory alone would drop the other's pairs.
      for (std::int32_t i = 0; i < PAIRS; ++i) vantor::Data::save(writer + std::to_string(i), i);
      std::_Exit(0);
    }
    close(start[0]);
    close(start[1]);  // both writers go

    std::string fault;
    for (std::size_t ended = 0; ended < std::size(writers);) {
      // Before the first save there is no file and nothing to read, so only a file that exists and
      // yields no pairs is a fault.
      if (fs::exists(storefile()) && platform::savestore::read("vantorgame").empty())
        fault = "a reader found the store's file empty or half written\n";
      int status = 0;
      // WNOHANG returns 0 while the writers still run, which sends the loop back to read the store
      // again; the reads thus overlap the saves.
      if (waitpid(-1, &status, WNOHANG) <= 0) continue;
      ++ended;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fault += "a writer failed\n";
    }
    // Counted only after both writers have ended. This process has not used vantor::Data until
    // now, so its first load opens the finished file, which should hold all 40 pairs.
    int lost = 0;
    for (const auto& writer : writers)
      for (std::int32_t i = 0; i < PAIRS; ++i)
        lost += vantor::Data::load(writer + std::to_string(i)) != vantor::Data::SaveValue(i);
    if (lost > 0) fault += std::to_string(lost) + " of " + std::to_string(2 * PAIRS) + " pairs lost\n";
    return fault;
  });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.said, "");
}
