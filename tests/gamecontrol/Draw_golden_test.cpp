// The play view's picture on a hand-made floor: remembered and lit rooms, walls
// with and without faces, a burning cell, the player, a guard with a torch and a
// speech line, items seen and unseen, a text box opening and one shown; then the
// same under half a fade.

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_player.h"
#include "support/Golden.h"
#include "support/Seams.h"

using corvane::Obj;
using corvane::Textbox;
using corvane::World;
using drawfixture::Drawnfloor;
using drawfixture::setlayer;
using gamecontrol::Draw;
using gamecontrol::Localworld;
using kindfixture::ent;

namespace {

// A kind that chooses its helper the way the game's guards and items do: by
// whether the player has seen its cell.
struct Lookkind : kindfixture::Recordingkind {
  void (*seen)(std::int32_t);
  void (*unseen)(std::int32_t);
  Lookkind(const std::string& name, void (*seenhelper)(std::int32_t), void (*unseenhelper)(std::int32_t))
      : Recordingkind(name), seen(seenhelper), unseen(unseenhelper) {}
  void drawentity(std::int32_t i) override {
    (Localworld::fogat(ent(i).xp, ent(i).yp) == 1 ? seen : unseen)(i);
  }
};

std::int32_t place(const std::string& rule, std::int32_t x, std::int32_t y, std::int32_t glyph, std::int32_t col) {
  const std::int32_t i = Obj::createentity(x, y, rule);
  ent(i).tileset = "terminal";
  ent(i).drawframe = glyph;
  ent(i).col = col;
  ent(i).collidable = rule != "item";
  return i;
}

// The play view's drawing, in its order.
void playview() {
  Draw::drawbackground();
  Draw::drawmap(World::tileset);
  Draw::drawentities();
  Draw::setboldtext();
  Draw::drawentitymessages();
  Draw::setnormaltext();
  Draw::drawgui();
  Draw::drawfade();
}

}  // namespace

TEST(Draw, PictureOfThePlayView) {
  Drawnfloor floor({
      "########################################",
      "#..........#...........#...............#",
      "#..........#...........#...............#",
      "#..........+...........#...............#",
      "#..........#...........#.......k.......#",
      "#..........#...........o...............#",
      "####o#######...........#...............#",
      "#..........#...........#########+#######",
      "#..........#...........#...............#",
      "#..........#####.#######...............#",
      "#......................#...............#",
      "#..........#...........#.......>.......#",
      "#..........#...........L...............#",
      "#..........#...........#...............#",
      "#....\".....#...........#...............#",
      "#..........#...........#...............#",
      "#..........#...........#.......k.......#",
      "#..........#...........#...............#",
      "#..........#...........#...............#",
      "#..........#...........#...............#",
      "#..........#...........#...............#",
      "#..........#...........#...............#",
      "########################################",
  });
  ASSERT_TRUE(floor.booted);
  testsupport::Fakeclock clock(1234);
  testsupport::feedsystemrandom({0.25, 0.75, 0.5});
  corvane::Help::glow = 20;
  corvane::Help::slowsine = 0;
  corvane::Help::longglow = 0;
  kindfixture::registerkind<objs::Ent_player>();
  kindfixture::registerkind<Lookkind>("enemy", Draw::draw_default, Draw::draw_unknown_dangerous);
  kindfixture::registerkind<Lookkind>("item", Draw::draw_default_items, Draw::draw_unknown);
  World::tileset = "terminal";

  // The left rooms remembered, the rest unseen but for what the player sees.
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x <= 23; ++x) setlayer(World::fog, x, y);
  const std::int32_t player = Obj::createentity(18, 11, "player");
  ent(player).animx = -8;
  Obj::animateentities(player);
  const std::int32_t guard = place("enemy", 14, 4, 'G', 0xFF6060);
  ent(guard).lightsource = "directional";
  ent(guard).dir = corvane::Help::DOWN;
  ent(guard).setmessage("Who's there?", "red");
  place("enemy", 30, 14, 'R', 0xFF6060);
  place("item", 6, 12, '!', 0x60FFFF);
  place("item", 28, 10, '$', 0xFFFF60);
  place("item", 14, 4, '$', 0xFFFF60);
  Localworld::updatelighting();
  setlayer(World::fire, 8, 15, Localworld::BURNING);
  setlayer(World::fire, 9, 15, Localworld::BURNING);

  corvane::Lerp::init();
  Textbox::init();
  Textbox::createtextbox("Guard", 208, 150, 1);
  Textbox::addline("Stop right there!");
  Textbox::starttextbox();
  Textbox::tb[0].lerp = 0.6;
  Textbox::createtextbox("", 20, 190, 3);
  Textbox::addline("The door is locked.");
  Textbox::starttextbox();
  Textbox::tb[1].textboxstate = Textbox::STATE_VISABLE;
  Textbox::tb[1].tbline = 2;

  EXPECT_TRUE(matchesgolden(drawfixture::drawn(playview), "gamecontrol", "playview"));
  Draw::fademode = Draw::FADING_OUT;
  Draw::fadeamount = 50;
  EXPECT_TRUE(matchesgolden(drawfixture::drawn(playview), "gamecontrol", "playview_halffade"));
}
