#pragma once
// The floor generator: builds the tile map of one tower floor or outside screen.
// A floor is room templates placed by category and position, joined by corridors
// until every room reaches room 0, walled and centred. Any operation that cannot
// do its part sets rejectmap; the rest of that attempt then does nothing and
// generate starts another from a shifted seed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/Numlist.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Roomclass.h"
#include "gamecontrol/misc/Line.h"
#include "vantor/Lang.h"
#include "vantor/Valuetypes.h"

namespace gamecontrol {

struct Generator {
  // No buildable floor needs more than a handful of attempts; past this many the
  // recipe cannot be satisfied and generate gives up with an error.
  static constexpr std::int32_t MAXATTEMPTS = 100000;
  // Candidates a placement tries before it rejects the attempt.
  static constexpr std::int32_t PLACEMENTTRIES = 500;

  // Target of getdir and the corner getintersectionpoint finds.
  static vantor::Point tpoint;
  // The rooms of the floor, numbered in placement order; the first numrooms are in use.
  static std::vector<Roomclass> rooms;
  static std::int32_t numrooms;
  // The straight segments planned for the corridor being dug.
  static std::vector<misc::Line> lines;
  static std::int32_t numlines;
  // Candidate connection points of the last Roomclass::getconnection.
  static vantor::Growable<std::int32_t> connectionsort;
  static std::int32_t numconnectionsort;
  // The spawn queue: entity kind, name and cell of each thing the drawn rooms hold,
  // in drawing order.
  static config::Numlist thingstoplace, thingstoplace_type;
  static vantor::Growable<std::int32_t> xplace, yplace;
  // The current attempt has failed.
  static bool rejectmap;
  // Scratch: template or room index, a corridor's middle line, a blocked plan, the
  // last tile drawn.
  static std::int32_t tr;
  // A point from setposition, or the rectangle from setbounds.
  static std::int32_t boundx, boundy, boundw, boundh;
  // Working rectangle: a candidate's corner, a corridor's first end, a centring margin.
  static std::int32_t tx1, ty1;
  // Placement candidates left.
  static std::int32_t attempts;
  // A candidate's size, a corridor's second end, a room centre, a centring margin.
  static std::int32_t tx2, ty2;
  // The path grid has been built for this attempt.
  static bool startconnections;
  // The connection points chosen on the two rooms of the last corridor.
  static std::int32_t connecta, connectb;
  // The locked-exit marker ("A" or "B") the next corridor gives an exit room; every
  // floor starts with the first.
  static const std::string FIRSTLOCKEDTYPE;
  static std::string lockedtype;
  static std::string lastblueprint;
  // The working point, left by getrandompoint_awayfromedge among others.
  static std::int32_t tx, ty;
  // The top floor's layout, rows of slot codes.
  static std::vector<std::vector<std::int32_t>> topfloorlayout;
  // Failed attempts since the last fresh generate.
  static std::int32_t numrejections;
  // Piles the floor's treasure is split into.
  static std::int32_t treasuredrops;
  // What generate draws for each style name; a name without an entry draws nothing.
  static std::map<std::string, std::function<void()>> styles;

  // The room records, corridor segments and spawn lists, allocated once.
  static void init();
  // Builds one map in the named style, attempt after attempt until one succeeds.
  // A repeat (flag set) after failures reseeds Rand with its state plus the number
  // of failures. Throws std::runtime_error after MAXATTEMPTS failed attempts.
  static void generate(const std::string& style, bool flag = false);
  static void generateroom(const std::string& blueprint);

  static void changemapsize(std::int32_t w, std::int32_t h);
  static void clearmap();
  static void randomwall();
  // The rectangle grown by border lies inside the map and holds only BACKGROUND.
  static bool checkfreespace(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t border = 0);
  // Only BACKGROUND cells change: the outer ring to edge, the inside to fill.
  static void fillrect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t edge,
                       std::int32_t fill);
  // -1 draws the last room placed.
  static void placeactualroom(std::int32_t index = -1);
  static void placerooms();
  static void addroom(std::int32_t x, std::int32_t y, const std::string& category, std::int32_t index);
  static void addroom_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  static void clearrooms();
  // An unknown keyword keeps the previous values.
  static void setbounds(const std::string& keyword);
  static void setposition(const std::string& keyword);
  static void roughplace(const std::string& category, const std::string& position, std::int32_t n = 5);
  // A random template of the category with its corner within n cells of (x, y).
  static void place(const std::string& category, std::int32_t x, std::int32_t y, std::int32_t n = 5);
  // Drawn over whatever lies there.
  static void exactplace(const std::string& category, std::int32_t x, std::int32_t y);
  static void randomroom(const std::string& category, const std::string& bounds = "anywhere");
  static void addwalls();
  // One ring of wall round the floor that lies within two cells of a wall.
  static void dustwalls();

  // Corridors.
  static void connectrooms(std::int32_t a, std::int32_t b);
  // Joins every room to its neighbours until all are grounded, else rejects.
  static void connectall();
  static bool allroomsgrounded();
  static void debugroomconnections(const std::string& label);
  // The room whose centre is nearest room n's, the lowest index on a tie; -1 if none.
  static std::int32_t closestroom(std::int32_t n);
  // Among rooms with no connection yet.
  static std::int32_t closestroom_cutoff(std::int32_t n);
  // Among rooms not grounded and not joined to n.
  static std::int32_t closestroom_ungrounded(std::int32_t n);
  // Among grounded rooms not joined to n.
  static std::int32_t closestroom_grounded(std::int32_t n);
  // 10 for every cell along the longer axis, 4 along the shorter.
  static std::int32_t closestroom_getdist(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Manhattan distance of two cells.
  static std::int32_t closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Room a's top row or bottom edge lies within room b's rows; not symmetric.
  static bool roomoverlap_vertical(std::int32_t a, std::int32_t b);
  static bool roomoverlap_horizontal(std::int32_t a, std::int32_t b);
  // The direction from (x, y) straight toward tpoint, NODIRECTION off its row and column.
  static std::int32_t getdir(std::int32_t x, std::int32_t y);
  // Sets tpoint to the corner of two perpendicular exits; true when both head for it.
  static bool getintersectionpoint(std::int32_t x1, std::int32_t y1, std::int32_t dir1, std::int32_t x2,
                                   std::int32_t y2, std::int32_t dir2);
  static void addline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // A straight segment through BACKGROUND and FLOOR: with check, whether it is open
  // all the way; without, those cells become FLOOR and nothing else changes.
  static bool simpledrill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, bool check = false);
  // The path grid sized to the map: cells off the outer ring whose tile is open are
  // free, the rest blocked.
  static void gridfrommap(bool (*open)(std::int32_t tile));
  // The path grid from the map: open ground and floor off the outer ring are free.
  static void updateastarmap();
  // Floor along the path the corridor finder takes, through anything; rejects without a path.
  static void pathfinddrill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Moves the content so its margins left and right differ by at most 2, top and bottom by 1.
  static void centermap();
  // Each moves the map, the rooms, the placement points and the spawn queue by one cell.
  static void shiftleft();
  static void shiftright();
  static void shiftup();
  static void shiftdown();

  // Runs the named floor recipe on the current map. A name without a recipe, and the
  // two recipes whose rooms cannot fit their map ("cross", "square"), change nothing
  // but lastblueprint and lockedtype.
  static void useblueprint(const std::string& name);
  // The top floor's layout from one draw.
  static void picktopfloorlayout();
  // A 2 x 2 block of WALL with its top-left cell at (x, y).
  static void place2x2(std::int32_t x, std::int32_t y);

  // The cells where random things may go, rows from the top, into Astar's fcost
  // (column), gcost (row) and oln (count): FLOOR cells off the outer ring and outside
  // every exit, ripple and kingpin room. Built also after a rejection.
  static void setup_randomplacementlist();
  // Queues a thing to create at the map cell once the floor is laid out.
  static void placelater(std::int32_t x, std::int32_t y, const std::string& kind, const std::string& name);
  // Every queued thing becomes an entity marked "preplaced", unless the attempt was
  // rejected; the queue is emptied either way.
  static void placethethings();
  static void shift_thingstoplace(std::int32_t dx, std::int32_t dy);
  static void clearthingstoplace();
  // A KEY tile for the name "key", else an item entity of that name, inside the
  // rectangle's border.
  static void placeitemin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const std::string& name);

  // Outdoor drawing (Generator_outside.cpp). Each leaves its rectangle in tx1, ty1,
  // tx2, ty2 and its point in tx, ty for the caller to read back.
  //
  // The rectangle filled with floor and ringed with wall over whatever lies there;
  // -1 for either kind means its default.
  static void placeactualroom_nochecks(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                       std::int32_t floor = Localworld::FLOOR, std::int32_t wall = Localworld::WALL);
  // One opening in the rectangle's ring, 2 or more cells from a corner on a side of 6
  // or more: open ground, or a door when outside is false. Sets only one of tx, ty.
  static void placedoorin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool outside = true);
  // As placedoorin, with stairs.
  static void placestairsin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  // "vorrelytower", "campgrounds", "pawnshop" or "storeroom" at its fixed place on
  // the 32 x 19 screen; any other name draws nothing.
  static void placeoutsideroom(const std::string& name);
  // A crater of edge over abyss in the 21 x 11 box round the map's middle.
  static void placeoutsidecrater();
  // Marks a random connected patch, from (x, y) and within the crater's box, with HOLE.
  static void dighole(std::int32_t x, std::int32_t y);
  static constexpr std::int32_t HOLE = -100;
  static void getrandompointin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  // A point at least 2 cells from every edge into tx, ty. Replaceable, so that tests
  // can give fixed points.
  static std::function<void()> getrandompoint_awayfromedge;
  // The six outdoor styles of generate, each drawn once on a 32 x 19 map.
  static void wasteland();
  static void outside_camp();
  static void outside_river();
  static void outside_boundary();
  static void outside_ruin();
  static void outside_building();
};

}  // namespace gamecontrol
