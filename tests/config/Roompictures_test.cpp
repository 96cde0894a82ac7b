// The compiled library against its picture file, and a way to look at the rooms
// we drew ourselves: QUANDREL_PRINT_ROOMS=1 prints each of them as a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "config/Roomcache.h"
#include "config/Roomrows.h"
#include "config/Roomview.h"

using namespace roomcheck;

namespace {

// The templates whose layout is ours rather than dictated by a picture or a rule.
const char* const DESIGNED[] = {
    "intro_ripple 0",  "intro_ripple 1",  "intro_ripple 2",  "intro_ripple 4",  "intro_ripple 5",  "intro_ripple 6",
    "intro_ripple 7",  "intro_ripple 8",  "intro_ripple 9",  "intro_ripple 10", "intro_ripple 11", "intro_ripple 12",
    "intro_ripple 14", "intro_ripple 15", "intro_ripple 16", "intro_ripple 17", "intro_ripple 19",
    "intro_topfloor 2", "intro_topfloor 3", "intro_topfloor 4", "intro_topfloor 5", "intro_topfloor 6",
    "intro_topfloor 7", "intro_topfloor 8", "intro_topfloor_exit 1", "intro_topfloor_exit 3",
    "intro_topfloor_exit 4", "intro_topfloor_kingpin 2",
    "high_ripple 0", "high_ripple 1", "high_ripple 2", "high_ripple 4", "high_ripple 5", "high_ripple 6",
    "high_ripple 8", "high_ripple 10", "high_ripple 11", "high_ripple 12", "high_ripple 13",
    "high_topfloor_exit 0", "high_topfloor_exit 1", "high_topfloor_exit 3", "high_topfloor_exit 5",
    "high_topfloor_exit 6", "high_topfloor_kingpin 1", "high_topfloor_kingpin 3",
    "high_topfloor_long 1", "high_topfloor_long 2", "high_topfloor_long 4", "high_topfloor_long 5",
    "high_topfloor_long 6", "high_topfloor_long 7", "high_topfloor_long 10",
    "high_topfloor_tall 0", "high_topfloor_tall 1", "high_topfloor_tall 2", "high_topfloor_tall 4",
    "high_topfloor_tall 5", "high_topfloor_tall 6", "high_topfloor_tall 8",
    "robot_topfloor_kingpin 1", "robot_topfloor_kingpin 2", "robot_topfloor_ripple 1", "robot_topfloor_ripple 3",
    "robot_topfloor_alt 2", "robot_topfloor_alt 5", "robot_topfloor_alt 6", "robot_topfloor_middle 0",
    "robot_topfloor_middle 1", "robot_topfloor_middle 3", "robot_topfloor_middle 4", "robot_topfloor_exit 1",
    "rooftop_gemroom 2", "rooftop_ripple 1", "rooftop_ripple 2", "rooftop_ripple 3", "rooftop_ripple 4",
    "rooftop_ripple 5", "rooftop_ripple 7", "rooftop_ripple 8", "rooftop_ripple 9",
};

// "<category> <index>" -> the rows the picture file gives it.
std::map<std::string, std::string> picturefile() {
  // A template is one header line, "<category> <index> <width> <height>", followed by exactly
  // height lines of picture. If the file can't be opened, the first getline fails and the map
  // comes back empty, which the size check in the first test catches.
  std::ifstream in(std::string(QUANDREL_TEST_DIR) + "/../src/config/rooms.txt");
  std::map<std::string, std::string> pictures;
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and '#' lines are skipped only between templates. Picture rows are read by the
    // inner loop below, so a row starting with '#' is kept as it stands.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream header(line);
    std::string name;
    int index = 0, width = 0, height = 0;
    // The width is read only to get past it to the height.
    header >> name >> index >> width >> height;
    std::string rows;
    // The height is tested before getline, so the line after the last row stays unread for the
    // outer loop. Each row gets its newline back, because getline strips it.
    for (int y = 0; y < height && std::getline(in, line); ++y) rows += line + "\n";
    // A repeated header overwrites the earlier entry, which lowers the size of the map.
    pictures[name + " " + std::to_string(index)] = rows;
  }
  return pictures;
}

}  // namespace

TEST(Roomcache, CompiledTemplatesMatchThePictureFile) {
  auto pictures = picturefile();
  // An exact count stops the test here, since looping over an empty or shortened map would
  // otherwise pass without comparing much.
  ASSERT_EQ(pictures.size(), 206u);
  for (const auto& [room, rows] : pictures) {
    auto [name, index] = parseroom(room);
    // EXPECT rather than ASSERT lets one run report every template that differs.
    EXPECT_EQ(Roomview(name, index).picture(), rows) << room;
  }
}

TEST(Roomcache, DesignedTemplatesPrint) {
  // Only the presence of the variable counts, so setting it to 0 prints as well.
  bool print = std::getenv("QUANDREL_PRINT_ROOMS") != nullptr;
  int count = 0;
  for (const char* room : DESIGNED) {
    auto [name, index] = parseroom(room);
    Roomview view(name, index);
    ASSERT_GT(view.w, 0) << room;
    ASSERT_NE(findrow(room), nullptr) << room;  // every designed room is held to its table row
    if (print) std::cout << room << " (" << view.w << " x " << view.h << ")\n" << view.picture() << "\n";
    ++count;
  }
  // Ties the test to the length of DESIGNED: adding or dropping a name means changing this number
  // too.
  EXPECT_EQ(count, 81);
}
