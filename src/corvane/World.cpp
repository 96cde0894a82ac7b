/*
 * Holds the current map, its layers and the camera as shared state. init gives the layers their
 * full size, so a change of map size only rewrites the dimensions and the row offsets. Going
 * through a door clears out the old room, moves the player and hands over to the level loader,
 * while loadmap finds a level's file and lets fillcontent take the map from it. cameracontrol
 * picks a target and sets the view through centercamera. init must run before a map is used, as it
 * fills the row offsets and the collision table.
 */
#include "corvane/World.h"

#include "corvane/Fileaccess.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Tmap.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"

namespace corvane {

using gamecontrol::Localworld;

std::int32_t World::mapwidth = 0;
std::int32_t World::mapheight = 0;
vantor::Growable<std::int32_t> World::vmult;
vantor::Growable<std::int32_t> World::contents;
vantor::Growable<std::int32_t> World::lighting;
vantor::Growable<std::int32_t> World::heatmap;
vantor::Growable<std::int32_t> World::highlight;
vantor::Growable<std::int32_t> World::laser;
vantor::Growable<std::int32_t> World::fog;
vantor::Growable<std::int32_t> World::fire;
vantor::Growable<std::int32_t> World::worldmap;
vantor::Growable<std::int32_t> World::worldmapfog;
vantor::Growable<std::int32_t> World::worldmapseed;
vantor::Growable<std::int32_t> World::collisionarray;
std::int32_t World::camerax = 0;
std::int32_t World::cameray = 0;
std::string World::cameramode = "normal";
bool World::disablecamera = false;
bool World::camerapointmode = false;
std::int32_t World::camerapointx = 0;
std::int32_t World::camerapointy = 0;
std::int32_t World::cameratransition = 0;
std::int32_t World::cameratransitionpos = 0;
// The view corner a glide starts from, in pixels. cameracontrol reads it but does not set it, so
// it has to be in place before cameratransition is raised.
std::int32_t World::oldcamerax = 0;
std::int32_t World::oldcameray = 0;
std::int32_t World::temp = 0;
std::int32_t World::temp2 = 0;
bool World::noxcam = false;
bool World::noycam = false;
std::string World::stage;
std::string World::level;
std::string World::filename;
std::string World::tileset;
std::string World::levelstring;
bool World::mapchanged = true;
std::int32_t World::startindex = 0;
std::int32_t World::endindex = 0;
std::string World::currentchar;

namespace {

constexpr std::int32_t ROWS = 100;
constexpr std::int32_t OVERVIEWSIZE = 1000;

// Sets the length as well as the values, so a layer that has grown returns to the given size.
void zeroes(vantor::Growable<std::int32_t>& layer, std::int32_t size) { layer.vec().assign(static_cast<std::size_t>(size), 0); }

}  // namespace

void World::init() {
  mapwidth = mapheight = 0;
  cameramode = "normal";
  cameratransition = cameratransitionpos = 0;
  oldcamerax = oldcameray = 0;
  camerax = cameray = 0;
  camerapointx = camerapointy = 0;
  camerapointmode = disablecamera = false;
  stage.clear();
  level.clear();
  Tmap::init();
  vmult.clear();
  // Offsets for a map 100 cells wide, until changemapsize rewrites those of the rows it needs.
  for (std::int32_t k = 0; k < ROWS; ++k) vmult.push(k * ROWS);
  for (auto* layer : {&contents, &lighting, &heatmap, &highlight, &laser, &fog, &fire}) zeroes(*layer, LAYERSIZE);
  for (auto* overview : {&worldmap, &worldmapfog, &worldmapseed}) zeroes(*overview, OVERVIEWSIZE);
  // Cleared before the solid kinds are marked, since the other order would wipe the marks.
  zeroes(collisionarray, COLLISIONKINDS);
  Localworld::initcollisionarray();
}

void World::changecamera(const std::string& mode) { cameramode = mode; }

void World::centercamera(std::int32_t x, std::int32_t y) {
  camerax = vantor::toint(x - vantor::Gfx::screenwidth * 0.5);
  cameray = vantor::toint(y - vantor::Gfx::screenheight * 0.5);
  if (camerax < 0) camerax = 0;
  if (cameray < 0) cameray = 0;
  // Applied after the clamp at 0, so on a map smaller than the screen the view
  // ends one pixel before a negative limit.
  std::int64_t xlimit = (std::int64_t{mapwidth} - gamecontrol::Draw::screentilewidth) * TILESIZE;
  // The subtraction and product are done in 64 bits, so a large map size cannot overflow them.
  std::int64_t ylimit = (std::int64_t{mapheight} - gamecontrol::Draw::screentileheight) * TILESIZE;
  // With a map 40 tiles wide and a screen of 32 the limit is 96: a view at 96 stays, and one at 97
  // goes to 95.
  if (camerax > xlimit) camerax = static_cast<std::int32_t>(xlimit - 1);
  if (cameray > ylimit) cameray = static_cast<std::int32_t>(ylimit - 1);
}

void World::cameracontrol() {
  if (cameramode == "none" || cameramode == "disable") {
    disablecamera = true;
    return;
  }
  if (cameramode != "normal") return;
  disablecamera = false;
  std::int32_t player = Obj::getplayer();
  // The camera point is given in cells, so 10, 5 means pixel 120, 60. It is the target when it is
  // switched on and also when there is no player.
  double targetx = camerapointx * 12.0, targety = camerapointy * 12.0;
  if (player != -1 && !camerapointmode) {
    targetx = Obj::entities[static_cast<std::size_t>(player)].xp;
    targety = Obj::entities[static_cast<std::size_t>(player)].yp;
  }
  if (cameratransition <= 0) {
    centercamera(vantor::toint(targetx), vantor::toint(targety));
    return;
  }
  double halfwidth = vantor::Gfx::screenwidth * 0.5, halfheight = vantor::Gfx::screenheight * 0.5;
  // Multiplied before dividing: taking the fraction first rounds differently and
  // can move the truncated centre by a pixel.
  auto along = [](double oldview, double half, double target) {
    // The glide runs between centre points, not corners. From an old view of 100 with half a
    // screen of 160 to a target of 460, step 5 of 10 gives 260 - 5 x (100 - 300) / 10 = 360,
    // halfway between 260 and 460.
    return vantor::toint((oldview + half) - cameratransitionpos * (oldview - (target - half)) / cameratransition);
  };
  temp = along(oldcamerax, halfwidth, targetx);
  temp2 = along(oldcameray, halfheight, targety);
  centercamera(temp, temp2);
  // The position counts from 0, so the last step of a 10-update glide covers 9/10 of the way; with
  // the glide cleared, the next update centres on the target itself.
  if (++cameratransitionpos >= cameratransition) cameratransition = cameratransitionpos = 0;
}

void World::changemapsize(std::int32_t w, std::int32_t h) {
  // The product is widened because two large sides could wrap in 32 bits and seem to fit.
  if (w < 0 || h < 0 || std::int64_t{w} * h > LAYERSIZE) {
    vantor::Debug::log("World.changemapsize: " + std::to_string(w) + " x " + std::to_string(h) +
                       " does not fit the " + std::to_string(LAYERSIZE) + " cells of a layer; map kept");
    return;
  }
  mapwidth = w;
  mapheight = h;
  // Cells are not moved to suit the new width: when it goes from 30 to 40, the value at index 60
  // changes from column 0 of row 2 to column 20 of row 1.
  for (std::int32_t y = 0; y < h; ++y) vmult.set(y, y * w);
}

void World::sc(std::int32_t t) {
  if (t >= 0 && t < COLLISIONKINDS) collisionarray.set(t, 1);
}

void World::setrowcollision(std::int32_t r) {
  // Row 3 marks kinds 60 to 79. The wrapping arithmetic keeps an extreme row number from
  // overflowing, and sc drops kinds outside the table.
  for (std::int32_t i = 0; i < 20; ++i) sc(vantor::wrapadd(vantor::wrapmul(r, 20), i));
}

bool World::anydoor(std::int32_t t) {
  return t == Localworld::LOCKEDDOOR || t == Localworld::DOOR || t == Localworld::OPENDOOR ||
         t == Localworld::CONSIDERLOCKEDDOOR || t == Localworld::CONSIDERLOCKEDEXIT_A ||
         t == Localworld::CONSIDERLOCKEDEXIT_B;
}

std::int32_t World::atoffset(std::int32_t x, std::int32_t y, std::int32_t xoffset, std::int32_t yoffset) {
  // Widened: a cell far from the map must not wrap back into it.
  auto cell = [](std::int32_t c, std::int32_t offset) {
    // Cell 5 with an offset of 30 gives (60 + 30) / 12 = 7. Cell 0 with an offset of -5 is still
    // cell 0, and only from -12 on does it leave the map.
    return (std::int64_t{c} * TILESIZE + offset) / TILESIZE;
  };
  std::int64_t column = cell(x, xoffset), row = cell(y, yoffset);
  if (column < 0 || row < 0 || column >= mapwidth || row >= mapheight) return 0;
  return contents[cellindex(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row))];
}

void World::change(const std::string& s) {
  std::string root = Help::getroot(s, "_");
  std::string branch = Help::getbranch(s, "_");
  Obj::removeallblocks();
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    config::Entclass& e = Obj::entities[static_cast<std::size_t>(i)];
    // The player is the one entity that carries over into the next map.
    if (e.rule != "player") e.active = false;
  }
  Obj::cleanup();
  if (std::int32_t player = Obj::getplayer(); player != -1) {
    config::Entclass& e = Obj::entities[static_cast<std::size_t>(player)];
    // The door's target is in cells, so 7 becomes pixel 84. This is done before the level loads,
    // so the loading code finds the player already in place and at rest.
    e.xp = vantor::wrapmul(Obj::doortox, TILESIZE);
    e.yp = vantor::wrapmul(Obj::doortoy, TILESIZE);
    e.vx = e.vy = 0;
  }
  Localworld::loadlevel(root, branch);
}

std::string World::levelfilename(const std::string& stage, const std::string& level) {
  // An empty stage drops its folder, which avoids a double slash in the path.
  return stage.empty() ? "levels/" + level + ".txt" : "levels/" + stage + "/" + level + ".txt";
}

bool World::loadmap(const std::string& stage, const std::string& level) {
  // The parameters hide the fields of the same name, hence the prefix. The names are recorded
  // before the checks, so after a failed load they are those of the level asked for, not of the
  // map still held.
  World::stage = stage;
  World::level = level;
  filename = levelfilename(stage, level);
  // A name that could leave the levels folder counts as a level without a file.
  if (!Fileaccess::islevelname(stage, level)) {
    vantor::trace("World.loadmap: " + Fileaccess::sourceliteral(stage) + " / " + Fileaccess::sourceliteral(level) +
                  " is not a plain level name; not found");
    return false;
  }
  // fillcontent takes no arguments and works on shared state, so the read has to succeed first.
  if (!Fileaccess::read_levelstring(filename)) return false;
  return fillcontent();
}

void World::clearmap() {
  // Covers the current map's cells only; contents beyond its size and the other layers keep their
  // values.
  for (std::int32_t y = 0; y < mapheight; ++y)
    for (std::int32_t x = 0; x < mapwidth; ++x) contents.set(cellindex(x, y), Localworld::FLOOR);
}

}  // namespace corvane
