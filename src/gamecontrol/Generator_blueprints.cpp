// The floor recipes: for each blueprint name, the map size, the room categories put
// where, the corridors and the finish, as a list of steps run in order. Also the
// twelve layouts of the floor that takes no corridors, and the rooftop.

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Debug.h"
#include "vantor/Random.h"

namespace gamecontrol {

using corvane::Rand;
using corvane::World;
using G = Generator;

namespace {

// One step of a recipe; false ends the recipe there.
using Step = std::function<bool()>;
using Recipe = std::vector<Step>;

Recipe of(std::initializer_list<Recipe> parts) {
  Recipe all;
  for (const Recipe& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool run(const Recipe& recipe) {
  for (const Step& step : recipe)
    if (!step()) return false;
  return true;
}

Recipe doing(std::function<void()> action) {
  return {[action = std::move(action)] {
    action();
    return true;
  }};
}

// A new map of the size, all open ground, with no rooms.
Recipe mapsize(std::int32_t w, std::int32_t h) {
  return doing([=] {
    G::changemapsize(w, h);
    G::clearrooms();
  });
}

struct Exactroom {
  const char* category;
  std::int32_t x, y;
};

Recipe exact(std::initializer_list<Exactroom> list) {
  const std::vector<Exactroom> placed(list);
  return doing([placed] {
    for (const Exactroom& room : placed) G::exactplace(room.category, room.x, room.y);
  });
}

Recipe near(const char* category, std::int32_t x, std::int32_t y) {
  return doing([=] { G::place(category, x, y); });
}

Recipe corner(const char* category) {
  return doing([=] {
    G::setposition("tl");
    G::place(category, G::boundx, G::boundy);
  });
}

Recipe anywhere(const char* category, int times = 1) {
  return doing([=] {
    for (int k = 0; k < times; ++k) G::randomroom(category);
  });
}

Recipe join(std::initializer_list<std::pair<std::int32_t, std::int32_t>> list) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> pairs(list);
  return doing([pairs] {
    for (auto [a, b] : pairs) G::connectrooms(a, b);
  });
}

const Recipe CENTRE = doing(G::centermap);

// A rejected attempt ends here, before the walls.
const Recipe WALLS = {[] {
  if (G::rejectmap) return false;
  G::addwalls();
  return true;
}};

const Recipe FINISH = of({doing(G::connectall), CENTRE, WALLS});

// One draw: below the chance the first steps run, otherwise the second.
Recipe chance(double below, Recipe first, Recipe second) {
  return {[=] { return run(Rand::prandom() < below ? first : second); }};
}

// Wall round the map's edge, floor inside, where nothing stands yet.
const Recipe FRAMED =
    doing([] { G::fillrect(0, 0, World::mapwidth, World::mapheight, Localworld::WALL, Localworld::FLOOR); });

const Recipe TWOEXITS =
    chance(0.5, of({corner("exit"), near("exit", 25, 14)}), of({near("exit", 25, 1), near("exit", 3, 14)}));

Recipe introsmall(int plainrooms) {
  return of({mapsize(32, 19), TWOEXITS, near("intro_ripple", 10, 5), anywhere("normal", plainrooms), FINISH});
}

Recipe highstart(std::int32_t height) {
  return of({mapsize(32, height), TWOEXITS, near("high_ripple", 10, 5), near("high_ripple", 10, 25)});
}

// Steps 1 to 5 of the big floors: maybe a third ripple room, rarely an intro one.
Recipe highbig() {
  return of({highstart(50), chance(0.5, near("high_ripple", 10, 25), anywhere("normal")),
             chance(0.05, anywhere("intro_ripple"), anywhere("normal"))});
}

// Slot codes of the top floor's layouts; NOROOM is a slot covered by its neighbour.
constexpr std::int32_t NOROOM = 4;
constexpr std::array<const char*, NOROOM> TOPFLOORCATEGORY = {"high_topfloor_exit", "high_topfloor_kingpin",
                                                              "high_topfloor_long", "high_topfloor_tall"};
using Layout = std::array<std::array<std::int32_t, 3>, 4>;
constexpr std::array<Layout, 12> LAYOUTS = {{
    {{{2, 4, 3}, {0, 3, 4}, {3, 4, 3}, {4, 1, 4}}},
    {{{3, 3, 0}, {4, 4, 3}, {3, 1, 4}, {4, 2, 4}}},
    {{{3, 2, 4}, {4, 3, 0}, {1, 4, 3}, {2, 4, 4}}},
    {{{0, 2, 4}, {2, 4, 3}, {3, 1, 4}, {4, 2, 4}}},
    {{{0, 2, 4}, {3, 2, 4}, {4, 3, 3}, {1, 4, 4}}},
    {{{0, 2, 4}, {2, 4, 3}, {2, 4, 4}, {1, 2, 4}}},
    {{{2, 4, 0}, {2, 4, 3}, {2, 4, 4}, {2, 4, 1}}},
    {{{0, 2, 4}, {2, 4, 3}, {2, 4, 4}, {1, 2, 4}}},
    {{{0, 2, 4}, {3, 3, 3}, {4, 4, 4}, {2, 4, 1}}},
    {{{0, 2, 4}, {2, 4, 3}, {3, 3, 4}, {4, 4, 1}}},
    {{{3, 0, 3}, {4, 3, 4}, {3, 4, 3}, {4, 1, 4}}},
    {{{3, 2, 4}, {4, 1, 3}, {2, 4, 4}, {0, 2, 4}}},
}};

// Slot (row j, column i) has its corner at (3 + 9i, 2 + 9j); rooms are placed
// column by column.
void placetopfloorlayout() {
  G::picktopfloorlayout();
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      const std::int32_t code = G::topfloorlayout[j][i];
      if (code < NOROOM)
        G::exactplace(TOPFLOORCATEGORY[static_cast<std::size_t>(code)], 3 + 9 * static_cast<std::int32_t>(i),
                      2 + 9 * static_cast<std::int32_t>(j));
    }
}

// The rooftop: a walled square of floor on the building's face, under a sky whose
// stars change from run to run.
void roof() {
  G::fillrect(6, 6, 65, 65, Localworld::WALL, Localworld::FLOOR);
  G::fillrect(6, 66, 65, 11, Localworld::ROOFSIDE, Localworld::ROOFSIDE);
  Localworld::eachcell([](std::int32_t x, std::int32_t y) {
    if (World::at(x, y) == Localworld::BACKGROUND)
      World::placetile(x, y, vantor::Random::rare() ? Localworld::ROOFSTARS : Localworld::ROOFBACKGROUND);
  });
}

// Lines of pillars down the lanes between the rooftop's 3 x 3 grid of rooms, and
// across them.
void pillars() {
  constexpr std::int32_t LANES[] = {25, 28, 47, 50};
  for (std::int32_t row = 9; row <= 66; row += 3)
    for (std::int32_t column : LANES) G::place2x2(column, row);
  for (std::int32_t c = 32; c <= 44; c += 3)
    for (std::int32_t column : {c - 23, c, c + 21})
      for (std::int32_t row : LANES) G::place2x2(column, row);
}

// Seven ripple rooms and the gem room, shuffled round the exit in the middle.
void rooftoprooms() {
  std::vector<std::string> categories(7, "rooftop_ripple");
  categories.emplace_back("rooftop_gemroom");
  Rand::pshuffle(categories);
  constexpr std::int32_t PLACES[8][2] = {{9, 9}, {31, 9}, {53, 9}, {9, 31}, {53, 31}, {9, 53}, {31, 53}, {53, 53}};
  for (std::size_t k = 0; k < categories.size(); ++k) G::exactplace(categories[k], PLACES[k][0], PLACES[k][1]);
}

// Their "big" rooms go at column 36 of a 32-wide map, where no attempt can ever
// place them, so generate would try for ever.
Recipe refused(const char* name) {
  return {[=] {
    vantor::Debug::log(std::string("Generator.useblueprint: ") + name +
                       " puts rooms outside its 32-wide map; nothing is built");
    return false;
  }};
}

// In the order the names are looked up.
const std::vector<std::pair<std::string, Recipe>>& recipes() {
  static const std::vector<std::pair<std::string, Recipe>> table = [] {
    const Recipe firstfloor =
        of({mapsize(32, 19), corner("exit"), near("exit", 25, 14), anywhere("normal", 3), FINISH});
    // clang-format off
    return std::vector<std::pair<std::string, Recipe>>{
        {"robot_firstfloor",
         of({mapsize(32, 19),
             exact({{"robot_normal", 1, 1}, {"robot_exit", 13, 3}, {"robot_ripple", 22, 1},
                    {"robot_bottomright", 22, 11}, {"robot_exit", 13, 10}, {"robot_ripple", 1, 11}}),
             join({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}), WALLS})},
        {"robot_small",
         of({mapsize(32, 30),
             exact({{"robot_normal", 1, 1}, {"robot_exit", 13, 3}, {"robot_ripple", 22, 1},
                    {"robot_normal", 1, 11}, {"robot_connection", 13, 10}, {"robot_normal", 22, 11},
                    {"robot_ripple", 1, 21}, {"robot_exit", 13, 20}, {"robot_bottomright", 22, 21}}),
             join({{0, 1}, {1, 2}, {2, 5}, {0, 3}, {3, 4}, {4, 5}, {3, 6}, {5, 8}, {6, 7}, {7, 8}}), WALLS})},
        {"robot_large",
         of({mapsize(32, 40),
             exact({{"robot_normal", 1, 1}, {"robot_exit", 13, 3}, {"robot_ripple", 22, 1},
                    {"robot_ripple", 1, 11}, {"robot_connection", 13, 10}, {"robot_normal", 22, 11},
                    {"robot_normal", 1, 21}, {"robot_connection", 13, 20}, {"robot_ripple", 22, 21},
                    {"robot_ripple", 1, 31}, {"robot_exit", 13, 30}, {"robot_bottomright", 22, 31}}),
             join({{0, 1}, {1, 2}, {2, 5}, {0, 3}, {3, 4}, {4, 5}, {3, 6}, {5, 8}, {6, 7}, {7, 8}, {6, 9}, {8, 11},
                   {9, 10}, {10, 11}}),
             WALLS})},
        {"intro_firstfloor", firstfloor},
        {"simpleempty", firstfloor},
        {"intro_small", introsmall(2)},
        {"intro_small2", introsmall(3)},
        {"intro_small3", introsmall(1)},
        {"floor11", of({mapsize(32, 19), doing(G::addwalls), exact({{"shopfloor", 7, 3}})})},
        {"rooftop", of({mapsize(77, 77), doing(roof), doing(pillars), exact({{"rooftop_exit", 31, 31}}),
                        doing(rooftoprooms)})},
        {"robot_topfloor",
         of({mapsize(32, 80),
             exact({{"robot_topfloor_kingpin", 12, 5}, {"robot_topfloor_ripple", 12, 14},
                    {"robot_topfloor_alt", 12, 23}, {"robot_topfloor_middle", 12, 32},
                    {"robot_topfloor_ripple", 12, 41}, {"robot_topfloor_alt", 12, 50},
                    {"robot_topfloor_exit", 12, 59}}),
             CENTRE, WALLS})},
        {"high_topfloor", of({mapsize(32, 38), FRAMED, doing(placetopfloorlayout)})},
        {"intro_topfloor",
         of({mapsize(32, 19), FRAMED,
             exact({{"intro_topfloor_exit", 3, 2}, {"intro_topfloor", 12, 2}, {"intro_topfloor", 21, 2},
                    {"intro_topfloor", 3, 11}, {"intro_topfloor", 12, 11}, {"intro_topfloor_kingpin", 21, 11}}),
             WALLS})},
        {"firstfloor", of({mapsize(32, 19), anywhere("exit"), anywhere("normal", 2), anywhere("exit"), FINISH})},
        {"small", of({mapsize(32, 19), anywhere("big", 2), anywhere("exit", 2), FINISH})},
        {"high_medium1", of({highstart(36), anywhere("normal", 2), anywhere("big"), FINISH})},
        {"high_medium2", of({highstart(36), anywhere("normal", 3), FINISH})},
        {"high_medium3", of({highstart(36), anywhere("normal", 4), FINISH})},
        {"high_big1", of({highbig(), anywhere("normal", 2), anywhere("big", 2), FINISH})},
        {"high_big2", of({highstart(50), near("high_ripple", 10, 25), anywhere("intro_ripple"),
                          anywhere("normal", 2), anywhere("big", 2), FINISH})},
        {"high_big3", of({highbig(), anywhere("normal", 5), FINISH})},
        {"medium", of({mapsize(32, 30), anywhere("exit", 2), anywhere("big", 2), anywhere("normal", 2), FINISH})},
        {"big", of({mapsize(32, 50), anywhere("exit", 2), anywhere("big", 3), anywhere("normal", 4), FINISH})},
        {"cross", refused("cross")},
        {"square", refused("square")},
    };
    // clang-format on
  }();
  return table;
}

}  // namespace

void Generator::useblueprint(const std::string& name) {
  lastblueprint = name;
  lockedtype = FIRSTLOCKEDTYPE;
  for (const auto& [recipename, recipe] : recipes())
    if (recipename == name) {
      run(recipe);
      return;
    }
}

void Generator::picktopfloorlayout() {
  const Layout& layout =
      LAYOUTS[static_cast<std::size_t>(Rand::pint(0, static_cast<std::int32_t>(LAYOUTS.size()) - 1))];
  topfloorlayout.assign(layout.size(), {});
  for (std::size_t j = 0; j < layout.size(); ++j) topfloorlayout[j].assign(layout[j].begin(), layout[j].end());
}

void Generator::place2x2(std::int32_t x, std::int32_t y) {
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) World::placetile(x + dx, y + dy, Localworld::WALL);
}

}  // namespace gamecontrol
