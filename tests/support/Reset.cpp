/*
 * Puts the program's static state back to what it was when first looked at, so that one test does
 * not start from what another left behind. Three sets, one for the engine and platform, one for
 * text and one for the game, each read their fields once, at their first call, and restore them on
 * demand. Whatever a field holds at that first call counts as fresh, so the call has to come
 * before a test has changed it. A full reset restores all three sets and then gives back the
 * platform settings that are reached through setters. Beside the sets stands a table of state left
 * alone on purpose, each name with its reason.
 */
#include "support/Reset.h"

#include <functional>

#include "ApplicationMain.h"
#include "Controls.h"
#include "DocumentClass.h"
#include "GameInput.h"
#include "Init.h"
#include "Logic.h"
#include "Main.h"
#include "Profiler.h"
#include "Render.h"
#include "corvane/Astar.h"
#include "corvane/Fileaccess.h"
#include "corvane/Flag.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/Textbox.h"
#include "corvane/Tmap.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Script.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "platform/SaveStore.h"
#include "platform/Wholefile.h"
#include "support/Engine.h"
#include "support/Freshstate.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Fontlibrary.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Mouse.h"
#include "vantor/Music.h"
#include "vantor/Random.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

namespace testsupport {

// The value types of kept fields that have no operator== of their own.
template <>
struct Sameness<platform::Point> {
  // Compares by value, one coordinate after the other. A member added to the type has to be added
  // here too, or two points that differ only in it would count as the same.
  static bool same(const platform::Point& a, const platform::Point& b) { return a.x == b.x && a.y == b.y; }
};
// This specialisation and the others stand before the functions that list the fields, because C++
// wants a specialisation declared before the first use that would otherwise instantiate the
// general template.
template <>
struct Sameness<platform::Matrix> {
  // All six members take part: two matrices with equal a, b, c and d but different tx are not the
  // same, so a translation left behind counts as a difference just as a scale does.
  static bool same(const platform::Matrix& a, const platform::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
  }
};
template <>
struct Sameness<platform::audio::Transform> {
  // Both members must match: volume 1 and pan 0 against volume 1 and pan 0.5 is a difference,
  // although the loudness agrees.
  static bool same(const platform::audio::Transform& a, const platform::audio::Transform& b) {
    return a.volume == b.volume && a.pan == b.pan;
  }
};
template <>
struct Sameness<vantor::Mouse::Button> {
  // Includes the bookkeeping members and not only the current state. A button with equal current
  // and last but a different held, unseen or deferred is not the same, so a press that is still
  // half processed shows up as a difference.
  static bool same(const vantor::Mouse::Button& a, const vantor::Mouse::Button& b) {
    return a.current == b.current && a.last == b.last && a.held == b.held && a.unseen == b.unseen &&
           a.deferred == b.deferred;
  }
};

namespace {

using namespace gamecontrol;
using namespace modernversion;

// Makes the function that gives the asset library back its first state. The root is read when
// keptroot runs, not when the returned function does. It must therefore be called while the root
// is still the program's own, which is why freshengine calls it as it builds its set.
std::function<void()> keptroot() {
  // The initialiser in the capture makes a copy that the closure owns, so the restore still has
  // the first root after a test has set another. It can run as often as wanted, since it only
  // reads that copy.
  return [fresh = platform::assets::root()] {
    // Unlike the root, the registered library and the program folder are not remembered: they go
    // back to an empty value and to null, whatever they held at the first call. If the program
    // came to register something before the tests start, this would drop it, and it would have to
    // be captured like the root.
    platform::assets::registerlibrary({});
    platform::assets::setprogramfolder(nullptr);
    platform::assets::setroot(fresh);
  };
}

// The text module's fields, which a test may also want back in the middle.
const Freshstate& freshtext() {
  // The lambda runs once, at the first call of freshtext, and fills the set from the fields as
  // they are then. Later calls return the same set without reading the fields again, so a change
  // made by a test never gets into it. The text module has one more kept field, ondisplay, which
  // is listed in freshmodules, so restoring this set alone leaves it as it is.
  static const Freshstate fresh = [] {
    Freshstate f;
    KEEPFIELDS(f, vantor::Text::fontfile, vantor::Text::fontfileindex, vantor::Text::typefaceindex,
               vantor::Text::fontmatrix, vantor::Text::currentindex, vantor::Text::currentfont,
               vantor::Text::currentsize, vantor::Text::textalign, vantor::Text::textrotate,
               vantor::Text::textrotatexpivot, vantor::Text::textrotateypivot, vantor::Text::tempxpivot,
               vantor::Text::tempypivot, vantor::Text::inputtext, vantor::Text::lastentry, vantor::Text::inputmaxlength,
               vantor::Text::input_textxp, vantor::Text::input_textyp, vantor::Text::input_responsexp,
               vantor::Text::input_responseyp, vantor::Text::input_textcol, vantor::Text::input_responsecol,
               vantor::Text::input_text, vantor::Text::input_response, vantor::Text::input_cursorglow,
               vantor::Text::input_font, vantor::Text::input_textsize, vantor::Text::input_show,
               vantor::Text::wordwrapwidth, vantor::Text::t1, vantor::Text::t2, vantor::Text::t3);
    EMPTYFIELDS(f, vantor::Text::typeface);
    return f;
  }();
  // The caller gets the one static object and not a copy, so its address stays good until the
  // program ends. keptfields relies on that when it hands out pointers.
  return fresh;
}

// The engine's and the platform's fields, taken at the first call, before any test
// has run.
const Freshstate& freshengine() {
  // Filled once, like freshtext. A static field added to one of these modules has to be named in a
  // list here, or in SETASIDE if it is to be left alone; otherwise its value passes from one test
  // to the next. Fields of vantor::Text are not here but in freshtext, and a few engine fields
  // (the drawsource of Random, the onplaysound of Music) are in freshmodules.
  static const Freshstate fresh = [] {
    Freshstate f;
    // Col
    KEEPFIELDS(f, vantor::Col::hslval);
    // Core
    KEEPFIELDS(f, vantor::Core::_rate3, vantor::Core::_target3, vantor::Core::starttime,
               vantor::Core::startframeextended, vantor::Core::extendedstartframefunction, vantor::Core::updateextended,
               vantor::Core::extendedupdatefunction, vantor::Core::renderextended, vantor::Core::extendedrenderfunction,
               vantor::Core::_fps, vantor::Core::_showstats, vantor::Core::timer);
    // Data
    KEEPFIELDS(f, vantor::Data::embeddedassets_original, vantor::Data::embeddedassets, vantor::Data::_savefile,
               vantor::Data::so, vantor::Data::unsaved);
    // Debug
    KEEPFIELDS(f, vantor::Debug::debuglog, vantor::Debug::showtest, vantor::Debug::traced);
    // Gfx
    KEEPFIELDS(f, vantor::Gfx::screenwidth, vantor::Gfx::screenheight, vantor::Gfx::screenwidthmid,
               vantor::Gfx::screenheightmid, vantor::Gfx::devicexres, vantor::Gfx::deviceyres, vantor::Gfx::drawto,
               vantor::Gfx::gfxinit, vantor::Gfx::clearcolor, vantor::Gfx::shapematrix, vantor::Gfx::transform,
               vantor::Gfx::imagerotate, vantor::Gfx::imagerotatexpivot, vantor::Gfx::imagerotateypivot,
               vantor::Gfx::imagexscale, vantor::Gfx::imageyscale, vantor::Gfx::imagescalexpivot,
               vantor::Gfx::imagescaleypivot, vantor::Gfx::coltransform, vantor::Gfx::imagealphamult,
               vantor::Gfx::imagecolormult, vantor::Gfx::trect, vantor::Gfx::images, vantor::Gfx::imageindex,
               vantor::Gfx::tiles, vantor::Gfx::tilesetindex, vantor::Gfx::currenttileset,
               vantor::Gfx::currenttilesetname, vantor::Gfx::starlingassets, vantor::Gfx::tempquad,
               vantor::Gfx::templine, vantor::Gfx::temppoly4, vantor::Gfx::_fullscreen, vantor::Gfx::_linethickness,
               vantor::Gfx::drawtarget);
    EMPTYFIELDS(f, vantor::Gfx::backbuffer);
    // Input
    KEEPFIELDS(f, vantor::Input::clipboardbuffer, vantor::Input::selectall, vantor::Input::cut, vantor::Input::paste,
               vantor::Input::undo, vantor::Input::redo, vantor::Input::keymap, vantor::Input::lookup,
               vantor::Input::current, vantor::Input::last, vantor::Input::keyheld, vantor::Input::_nativeCorrection,
               vantor::Input::numletters, vantor::Input::keycode, vantor::Input::charcode, vantor::Input::lastcharcode,
               vantor::Input::keybuffer, vantor::Input::deferred);
    // Mouse
    KEEPFIELDS(f, vantor::Mouse::x, vantor::Mouse::y, vantor::Mouse::previousx, vantor::Mouse::previousy,
               vantor::Mouse::left, vantor::Mouse::right, vantor::Mouse::middle, vantor::Mouse::mousewheel,
               vantor::Mouse::_mouseoffstage, vantor::Mouse::_cursormoved);
    // Music
    KEEPFIELDS(f, vantor::Music::musicchan, vantor::Music::musicchannel, vantor::Music::currentsong,
               vantor::Music::musicfade, vantor::Music::musicfadein, vantor::Music::effectindex,
               vantor::Music::volumelevels, vantor::Music::numeffects, vantor::Music::songindex,
               vantor::Music::songvolumelevels, vantor::Music::numsongs, vantor::Music::currentefchan,
               vantor::Music::efchannel, vantor::Music::efchan, vantor::Music::numplays, vantor::Music::usingtickertext,
               vantor::Music::temptransform, vantor::Music::globalsound, vantor::Music::muted,
               vantor::Music::mutebutton, vantor::Music::undecodable);
    // Random
    KEEPFIELDS(f, vantor::Random::seed, vantor::Random::temp);
    // Scene
    KEEPFIELDS(f, vantor::Scene::currentscene, vantor::Scene::hasseperaterenderfunction);
    EMPTYFIELDS(f, vantor::Scene::scenelist);
    // Stage
    f.also({"Stage::listeners"}, [] { vantor::Stage::reset(); });
    // Fontlibrary
    f.also({"Fontlibrary::bitmapfonts", "Fontlibrary::outlinefonts", "Fontlibrary::opened", "Fontlibrary::unreadable",
            "Fontlibrary::defaultreported"},
           vantor::Fontlibrary::reset);
    // The platform's asset library
    f.also({}, keptroot());
    // The platform's queue of scripted events
    f.also({}, platform::clearqueuedevents);
    // Besides the listed fields, the set now carries four functions: the resets of Stage and
    // Fontlibrary, the one from keptroot, and the clearing of the queued events. They stand for
    // state that is not listed field by field. The names given with the first two are plain text,
    // which the compiler does not check against the classes, so a field renamed there, or one
    // newly covered by such a reset, needs its name changed here by hand.
    return f;
  }();
  return fresh;
}

// Every other field of module state a test can reach: the game's, taken likewise.
const Freshstate& freshmodules() {
  // Filled once, at the first call, and apart from freshengine, so that the game's state can be
  // restored while the engine's stays as a test has set it up. Several classes are spread over
  // more than one list below. All the lists go into the same set, so a new field may join
  // whichever list of its class is nearest, but should be named only once.
  static const Freshstate fresh = [] {
    Freshstate f;
    // Astar
    KEEPFIELDS(f, corvane::Astar::mapwidth, corvane::Astar::mapheight, corvane::Astar::vmult, corvane::Astar::contents,
               corvane::Astar::openlist, corvane::Astar::closedlist, corvane::Astar::oln, corvane::Astar::cln,
               corvane::Astar::parentsquare, corvane::Astar::gcost, corvane::Astar::fcost, corvane::Astar::pathx,
               corvane::Astar::pathy, corvane::Astar::pathlength, corvane::Astar::currentsquare,
               corvane::Astar::pathtemp, corvane::Astar::openedin, corvane::Astar::closedin,
               corvane::Astar::searchnumber);
    // Fileaccess
    KEEPFIELDS(f, corvane::Fileaccess::folderoffset, corvane::Fileaccess::filestring, corvane::Fileaccess::currentline,
               corvane::Fileaccess::rawdirectorylist, corvane::Fileaccess::directorysize,
               corvane::Fileaccess::directorylisting, corvane::Fileaccess::rawsubdirectorylist,
               corvane::Fileaccess::subdirectorysize, corvane::Fileaccess::subdirectorylisting);
    // Flag
    KEEPFIELDS(f, corvane::Flag::flags, corvane::Flag::flagindex, corvane::Flag::numflag);
    // Help
    KEEPFIELDS(f, corvane::Help::sine, corvane::Help::cosine, corvane::Help::longglow, corvane::Help::longglowdir,
               corvane::Help::glow, corvane::Help::glowdir, corvane::Help::fastglow, corvane::Help::fastglowdir,
               corvane::Help::slowsine, corvane::Help::tenseconds, corvane::Help::bresx, corvane::Help::bresy,
               corvane::Help::bressize, corvane::Help::letters);
    // Lerp
    KEEPFIELDS(f, corvane::Lerp::lerptimer, corvane::Lerp::lerptimermax, corvane::Lerp::timerindex,
               corvane::Lerp::numlerptimer, corvane::Lerp::completelist, corvane::Lerp::numcompletelist);
    // Obj
    KEEPFIELDS(f, corvane::Obj::nentity, corvane::Obj::entities, corvane::Obj::numtemplate, corvane::Obj::entindex,
               corvane::Obj::nblocks, corvane::Obj::blocks, corvane::Obj::activetrigger, corvane::Obj::activedoor,
               corvane::Obj::activedoordest, corvane::Obj::doortox, corvane::Obj::doortoy, corvane::Obj::actualdoor,
               corvane::Obj::roomname, corvane::Obj::roomnamemode, corvane::Obj::tempx, corvane::Obj::tempy,
               corvane::Obj::tempw, corvane::Obj::temph, corvane::Obj::tpx1, corvane::Obj::tpy1, corvane::Obj::temprect,
               corvane::Obj::temprect2, corvane::Obj::nparticles, corvane::Obj::particles, corvane::Obj::ninitentities,
               corvane::Obj::initentities);
    // The templates are listed apart from Obj's other fields but belong to the same set, so a
    // restore covers them together with the entities and the entity count.
    EMPTYFIELDS(f, corvane::Obj::templates);
    // World
    KEEPFIELDS(f, corvane::World::mapwidth, corvane::World::mapheight, corvane::World::vmult, corvane::World::contents,
               corvane::World::lighting, corvane::World::heatmap, corvane::World::highlight, corvane::World::laser,
               corvane::World::fog, corvane::World::fire, corvane::World::worldmap, corvane::World::worldmapfog,
               corvane::World::worldmapseed, corvane::World::collisionarray, corvane::World::camerax,
               corvane::World::cameray, corvane::World::cameramode, corvane::World::disablecamera,
               corvane::World::camerapointmode, corvane::World::camerapointx, corvane::World::camerapointy,
               corvane::World::cameratransition, corvane::World::cameratransitionpos, corvane::World::oldcamerax,
               corvane::World::oldcameray, corvane::World::temp, corvane::World::temp2, corvane::World::noxcam,
               corvane::World::noycam, corvane::World::stage, corvane::World::level, corvane::World::filename,
               corvane::World::tileset, corvane::World::levelstring, corvane::World::mapchanged,
               corvane::World::startindex, corvane::World::endindex, corvane::World::currentchar);
    // Rand
    KEEPFIELDS(f, corvane::Rand::temp, corvane::Rand::seed, corvane::Rand::P, corvane::Rand::perlinoctaves,
               corvane::Rand::aOctFreq, corvane::Rand::aOctPers, corvane::Rand::fPersMax, corvane::Rand::iXoffset,
               corvane::Rand::iYoffset, corvane::Rand::iZoffset, corvane::Rand::baseFactor);
    // Textbox
    KEEPFIELDS(f, corvane::Textbox::m, corvane::Textbox::ntextbox, corvane::Textbox::tb, corvane::Textbox::tempstring,
               corvane::Textbox::stringbreak, corvane::Textbox::stringbreakcounter, corvane::Textbox::col);
    // Tmap
    KEEPFIELDS(f, corvane::Tmap::contents, corvane::Tmap::index);
    // Draw
    KEEPFIELDS(f, gamecontrol::Draw::screentilewidth, gamecontrol::Draw::screentileheight);
    // Script
    KEEPFIELDS(f, gamecontrol::Script::commands, gamecontrol::Script::scriptlength);
    // From here on, names without a namespace are looked up in the global scope and, through the
    // two using directives above, in gamecontrol and modernversion as well. A class name declared
    // in two of these would be ambiguous and would not compile, so a list cannot silently take the
    // field of the wrong class.
    KEEPFIELDS(f, Profiler::active, Profiler::starttime, Profiler::framesthissecond, Profiler::fps, Profiler::started,
               Profiler::frametime, Profiler::lastframes, Profiler::averageframetime, Profiler::maxframetime,
               Profiler::minframetime, Profiler::ypos, Profiler::graphy);
    KEEPFIELDS(f, Init::onstep);
    KEEPFIELDS(f, ApplicationMain::config);
    EMPTYFIELDS(f, ApplicationMain::preloader, ApplicationMain::document);
    // Names such as tx, ty, temp and attempts turn up in several classes. Each class has its own,
    // so Game::tx here does not cover Generator::tx, Use::tx or Openworld::tx, and each has to be
    // listed under its own class.
    KEEPFIELDS(f, Game::cash, Game::keys, Game::health, Game::floor, Game::icecube, Game::cloaked, Game::timestop,
               Game::playerdir, Game::alarm, Game::gamestate, Game::turn, Game::speedframe, Game::message,
               Game::messagecol, Game::messagedelay, Game::highlightcooldown, Game::lettertime, Game::letterreadspeed,
               Game::backgroundcolour, Game::redwallshade, Game::greenwallshade, Game::bluewallshade,
               Game::possiblemove, Game::possiblemovescore, Game::numpossiblemoves, Game::tdir, Game::tx2, Game::ty2,
               Game::tempstring, Game::tx, Game::ty, Game::tx1, Game::ty1, Game::temp, Game::attempts,
               Game::reinforcements, Game::reinforcementspeed, Game::reinforcestate, Game::placement,
               Game::placementindex, Game::currentplacement, Game::towerheight, Game::towerstartlevel,
               Game::towerendlevel, Game::enemylevel, Game::itemlevel, Game::towertreasure, Game::numtowerblueprints,
               Game::numtowergadgets, Game::numtowergadgets_rare, Game::numtoweritems, Game::numtoweritems_rare,
               Game::towertype, Game::firstfloor, Game::lastfloor, Game::blueprintorder, Game::currentblueprint,
               Game::blueprint, Game::towerblueprints, Game::towergadgets, Game::towergadgets_rare, Game::toweritems,
               Game::toweritems_rare, Game::preshuffle, Game::floorgadgets, Game::flooritems, Game::floortreasure,
               Game::floorenemies, Game::useteststart);
    KEEPFIELDS(f, Controls::keyindex, Controls::keygroups, Controls::currentkey, Controls::i, Controls::keyname);
    KEEPFIELDS(f, GameInput::heldkeys, GameInput::lastpressed, GameInput::newestkey, GameInput::newestkeyheld);
    KEEPFIELDS(f, Main::logicsteps);
    KEEPFIELDS(f, Render::texty, Render::floortextx, Render::hptextx, Render::keytextx, Render::gemtextx,
               Render::star_x, Render::star_y, Render::star_speed, Render::scrolloffset, Render::titleherox,
               Render::titleheroy, Render::titleheroanimx, Render::titleheroanimy, Render::titleheroframe,
               Render::titleguardframe, Render::titleherostate, Render::titleherostatedelay,
               Render::titleplayeronleftguardonright, Render::titleshowguard, Render::titleguardjumpframe);
    KEEPFIELDS(f, Logic::endingstate, Logic::endingstatepara, Logic::endingstatedelay, Logic::turndelay);
    // Draw's fields stand in three lists: the two screen tile sizes further up, these four, and
    // the group that follows. Before adding one, look through all three.
    KEEPFIELDS(f, Draw::screenshake, Draw::flashlight, Draw::fademode, Draw::fadeaction);
    KEEPFIELDS(f, Draw::cameraxoff, Draw::camerayoff, Draw::playerindex, Draw::currentblock, Draw::currentblock_south,
               Draw::backcolour, Draw::frontcolour, Draw::frontcolour_wallshade, Draw::twinkle, Draw::walldrawx,
               Draw::walldrawy, Draw::fadeamount, Draw::tempx, Draw::tempy);
    KEEPFIELDS(f, Menu::textmode, Menu::showscript, Menu::menuoptions, Menu::menucol, Menu::menusize, Menu::currentmenu,
               Menu::menuoffset);
    // Script is split too: commands and scriptlength are listed further up, under the full name of
    // the class, and the running state of a script here. They have to go back together, since a
    // position kept from one script means nothing against the commands of another.
    KEEPFIELDS(f, Script::running);
    KEEPFIELDS(f, Script::position, Script::scriptdelay, Script::pausescript, Script::parsetext, Script::speaker,
               Script::words, Script::numwords, Script::tempword, Script::currentletter, Script::hascontrol,
               Script::txt);
    KEEPFIELDS(f, Generator::rooms, Generator::connectionsort, Generator::numconnectionsort, Generator::thingstoplace,
               Generator::thingstoplace_type, Generator::xplace, Generator::yplace);
    KEEPFIELDS(f, Generator::tpoint, Generator::numrooms, Generator::lines, Generator::numlines, Generator::rejectmap,
               Generator::tr, Generator::boundx, Generator::boundy, Generator::boundw, Generator::boundh,
               Generator::tx1, Generator::ty1, Generator::attempts, Generator::tx2, Generator::ty2,
               Generator::startconnections, Generator::connecta, Generator::connectb, Generator::lockedtype,
               Generator::lastblueprint, Generator::topfloorlayout, Generator::numrejections, Generator::styles);
    // In spite of its name, getrandompoint_awayfromedge is listed as a field, with a value that is
    // kept and put back like the others. The same goes for getroomseed and roomat of Openworld in
    // the next list.
    KEEPFIELDS(f, Generator::tx, Generator::ty, Generator::treasuredrops, Generator::getrandompoint_awayfromedge);
    KEEPFIELDS(f, Openworld::inside, Openworld::worldx, Openworld::worldy, Openworld::viewmap, Openworld::getroomseed,
               Openworld::roomat);
    KEEPFIELDS(f, Openworld::worldwidth, Openworld::worldheight, Openworld::worldseed, Openworld::worldblock,
               Openworld::tx, Openworld::ty, Openworld::tdir, Openworld::tr, Openworld::attempts);
    KEEPFIELDS(f, Use::doorknockcheck, Use::tx, Use::ty, Use::tdir, Use::temp, Use::tx2, Use::ty2);
    KEEPFIELDS(f, Inventory::totalitems, Inventory::itemlist, Inventory::inventory, Inventory::inventory_count,
               Inventory::numitems, Inventory::changedequippedweapon, Inventory::changedequippedgadget,
               Inventory::changedequippedarmor, Inventory::equippedweapon, Inventory::oldequippedweapon,
               Inventory::equippedgadget, Inventory::oldequippedgadget, Inventory::oldequippedarmor,
               Inventory::equippedarmor, Inventory::currentletter, Inventory::useitemcountdown, Inventory::itemtouse);
    KEEPFIELDS(f, Localworld::onfire, Localworld::worldblock, Localworld::foregroundcolour_needschanging,
               Localworld::backgroundcolour_needschanging, Localworld::light, Localworld::fog, Localworld::highlight,
               Localworld::laser, Localworld::fire, Localworld::playerx, Localworld::playery, Localworld::heatstartx,
               Localworld::heatstarty, Localworld::tr);
    // Modern's fields stand in four lists: this one, the run's seed and streak just after it, the
    // highest floor and its neighbours, and the slots and popup animation types. AIDirector and
    // Itemstats are split in two each.
    KEEPFIELDS(f, Modern::hpflash, Modern::keyflash, Modern::gemflash, Modern::waitflash, Modern::flashtime,
               Modern::worldx, Modern::worldy, Modern::endlevelanimationstate, Modern::endlevelanimationdelay,
               Modern::endlevelanimationspeed, Modern::endlevelanimationx, Modern::endlevelanimationy,
               Modern::endlevelanimationaction, Modern::playeronstairs, Modern::playerjustteleported, Modern::inventory,
               Modern::inventory_num, Modern::inventoryslots, Modern::currentslot, Modern::oldcurrentslot,
               Modern::currentitem, Modern::popupwindow, Modern::popupmode, Modern::popupstate, Modern::popuplerp,
               Modern::popupspeed, Modern::popupitem, Modern::shopkeepcol, Modern::currentshopkeeper);
    KEEPFIELDS(f, Modern::currentrunseed, Modern::streakcount, Modern::lefttowerdir);
    KEEPFIELDS(f, AIDirector::floor, AIDirector::outside, AIDirector::glitchmode, AIDirector::darkroom,
               AIDirector::roomlit, AIDirector::entrance, AIDirector::reinforcements, AIDirector::reinforcementtime,
               AIDirector::reinforcementdelay, AIDirector::onthisrun_keysused);
    KEEPFIELDS(f, Itemstats::itemlist, Itemstats::itemindex);
    KEEPFIELDS(f, Modern::highestfloor, Modern::newrecord, Modern::keygemratelevel);
    KEEPFIELDS(f, Modern::initslots, Modern::keygemrate, Modern::menuselection, Modern::popupanimationtype_appear,
               Modern::popupanimationtype_disappear, Modern::itemtopleft, Modern::itemtopright, Modern::itembottomleft,
               Modern::itembottomright);
    KEEPFIELDS(f, AIDirector::tempx, AIDirector::tempy, AIDirector::tempx2, AIDirector::tempy2, AIDirector::t1,
               AIDirector::t2, AIDirector::seed, AIDirector::gems, AIDirector::keys, AIDirector::lockedexit,
               AIDirector::style, AIDirector::blueprint, AIDirector::enemylist, AIDirector::weaponlist,
               AIDirector::itemlist, AIDirector::startingitems, AIDirector::itemsgiven_intro,
               AIDirector::itemsgiven_high, AIDirector::donethedoorjoke, AIDirector::placedfirstshopkeeper,
               AIDirector::placedsecondshopkeeper, AIDirector::placedthirdshopkeeper,
               AIDirector::onthisfloor_lockeddoors, AIDirector::onthisfloor_keys, AIDirector::onthisfloor_gems,
               AIDirector::onthisfloor_items, AIDirector::onthisrun_keys, AIDirector::onthisrun_gems,
               AIDirector::onthisrun_items, AIDirector::onthisrun_treasurelist, AIDirector::entrancex,
               AIDirector::entrancey, AIDirector::guardspace, AIDirector::testmap);
    KEEPFIELDS(f, Itemstats::encountered);
    // The two generators' drawsource fields are both in the game's set, but their seeds are not:
    // corvane::Rand::seed is in this set, vantor::Random::seed in the engine's. After
    // resetgamemodules alone, a seed that a test gave vantor::Random is therefore still in force,
    // while both drawsource fields are back to their first value.
    KEEPFIELDS(f, corvane::Rand::drawsource, vantor::Random::drawsource);
    // Kept here although the rest of Music is in freshengine, so resetgamemodules gives this one
    // back and leaves the current song, the volumes and the mute as they are.
    KEEPFIELDS(f, vantor::Music::onplaysound);
    // The one text field outside freshtext. A test that sets it and then calls resettextfields in
    // the middle keeps its setting; resetmodules and resetgamemodules put it back.
    KEEPFIELDS(f, vantor::Text::ondisplay);
    return f;
  }();
  return fresh;
}

// The reason shared by most entries of SETASIDE. It is a claim about the code that nothing here
// checks: if one of those tables comes to be written while the game runs, its entry has to go, and
// the field belongs in one of the sets above instead.
constexpr const char* CONSTANT = "a constant, made before its first use and never written";

// Pairs of a name and the reason why no reset touches it. The names are text: an unnamed namespace
// is written out as "(anonymous namespace)", and a static inside a function follows the function's
// name, as in "objs::Ent_item::create()::first". Renaming or moving such a variable does not break
// the build here, so its entry has to be changed by hand to go on matching.
const Setaside SETASIDE[] = {
    {"Fontlibrary::changes",
     "a generation, read only for whether it moved: the reset moves it on, so that no text field keeps a face of a "
     "font the reset forgot"},
    {"corvane::Obj::kind()::nokind",
     "the kind without rules, for entities before the kinds are made; none of its operations writes it"},
    // Constants the compiler cannot place in read-only memory, since they are built
    // when the program starts or at their first use.
    {"(anonymous namespace)::bindings()::groups", CONSTANT},
    {"(anonymous namespace)::endingsteps()::table", CONSTANT},
    {"(anonymous namespace)::fallsteps()::table", CONSTANT},
    {"(anonymous namespace)::gameactions()::table", CONSTANT},
    {"(anonymous namespace)::handlers()::table", CONSTANT},
    {"(anonymous namespace)::menuconfirms()::table", CONSTANT},
    {"(anonymous namespace)::popupanswers()::table", CONSTANT},
    {"Generator::FIRSTLOCKEDTYPE", CONSTANT},
    {"Logic::endinglogic()::actions", CONSTANT},
    {"Logic::fallfromtowerlogic()::actions", CONSTANT},
    {"Logic::titlelogic()::actions", CONSTANT},
    {"corvane::(anonymous namespace)::curves", CONSTANT},
    {"drawglyph::COLOURED", CONSTANT},
    {"drawglyph::PRECOLOURED", CONSTANT},
    {"enemy::BARK", CONSTANT},
    {"gamecontrol::(anonymous namespace)::ALPHASECRET", CONSTANT},
    {"gamecontrol::(anonymous namespace)::ALPHASTARTUP", CONSTANT},
    {"gamecontrol::(anonymous namespace)::BLUEPRINTS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::BUILDINGS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::CENTRE", CONSTANT},
    {"gamecontrol::(anonymous namespace)::EXTRAITEMS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::FINISH", CONSTANT},
    {"gamecontrol::(anonymous namespace)::FRAMED", CONSTANT},
    {"gamecontrol::(anonymous namespace)::OTHERWAVES", CONSTANT},
    {"gamecontrol::(anonymous namespace)::PELLAMLETTER", CONSTANT},
    {"gamecontrol::(anonymous namespace)::TOWERPLANS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::TWOEXITS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::WALLS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::WAVECONTENTS", CONSTANT},
    {"gamecontrol::(anonymous namespace)::WAVES", CONSTANT},
    {"gamecontrol::(anonymous namespace)::arrivalline()::names", CONSTANT},
    {"gamecontrol::(anonymous namespace)::boundstable()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::commandtable()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::drawnboxes()::boxes", CONSTANT},
    {"gamecontrol::(anonymous namespace)::entries", CONSTANT},
    {"gamecontrol::(anonymous namespace)::fixedmenus()::menus", CONSTANT},
    {"gamecontrol::(anonymous namespace)::fixedtexts()::texts", CONSTANT},
    {"gamecontrol::(anonymous namespace)::gadgets()::effects", CONSTANT},
    {"gamecontrol::(anonymous namespace)::lineweapons()::weapons", CONSTANT},
    {"gamecontrol::(anonymous namespace)::modes()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::patterns()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::positiontable()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::recipes()::table", CONSTANT},
    {"gamecontrol::(anonymous namespace)::tilewords()::words", CONSTANT},
    {"gamecontrol::(anonymous namespace)::useables()::effects", CONSTANT},
    {"gamecontrol::menuitem::record()::nameless", CONSTANT},
    {"modernversion::(anonymous namespace)::arrival()::cells", CONSTANT},
    {"modernversion::(anonymous namespace)::commonitem", CONSTANT},
    {"modernversion::(anonymous namespace)::guards", CONSTANT},
    {"modernversion::(anonymous namespace)::highbonus", CONSTANT},
    {"modernversion::(anonymous namespace)::highguards", CONSTANT},
    {"modernversion::(anonymous namespace)::highpatrols", CONSTANT},
    {"modernversion::(anonymous namespace)::introbonus", CONSTANT},
    {"modernversion::(anonymous namespace)::intropatrols", CONSTANT},
    {"modernversion::(anonymous namespace)::palettes()::table", CONSTANT},
    {"modernversion::(anonymous namespace)::placeshopkeepers()::SHOPS", CONSTANT},
    {"modernversion::(anonymous namespace)::plans", CONSTANT},
    {"modernversion::(anonymous namespace)::robotsmallitems", CONSTANT},
    {"modernversion::(anonymous namespace)::rooks", CONSTANT},
    {"modernversion::(anonymous namespace)::someenemy", CONSTANT},
    {"modernversion::(anonymous namespace)::unknownfloor", CONSTANT},
    {"modernversion::GLITCHSTYLES", CONSTANT},
    {"modernversion::Itemstats::get()::first", CONSTANT},
    {"modernversion::Modern::updatepalettealarm()::variants", CONSTANT},
    {"objs::(anonymous namespace)::ACTIVATED", CONSTANT},
    {"objs::(anonymous namespace)::BZZ", CONSTANT},
    {"objs::(anonymous namespace)::DOGLOSES", CONSTANT},
    {"objs::(anonymous namespace)::FIREMANLAUGHS", CONSTANT},
    {"objs::(anonymous namespace)::FIRING", CONSTANT},
    {"objs::(anonymous namespace)::GUARDLOSES", CONSTANT},
    {"objs::(anonymous namespace)::GUARDSPOTS", CONSTANT},
    {"objs::(anonymous namespace)::INTRUDER", CONSTANT},
    {"objs::(anonymous namespace)::LASERGUARDFIRES", CONSTANT},
    {"objs::(anonymous namespace)::MACHINELOSES", CONSTANT},
    {"objs::(anonymous namespace)::PUZZLED", CONSTANT},
    {"objs::(anonymous namespace)::ROOKFIRES", CONSTANT},
    {"objs::(anonymous namespace)::TAKINGDAMAGE", CONSTANT},
    {"objs::(anonymous namespace)::TERMINATORLOSES", CONSTANT},
    {"objs::(anonymous namespace)::alerts()::table", CONSTANT},
    {"objs::(anonymous namespace)::dealertline()::table", CONSTANT},
    {"objs::(anonymous namespace)::insights()::table", CONSTANT},
    {"objs::(anonymous namespace)::looks()::table", CONSTANT},
    {"objs::(anonymous namespace)::remains()::table", CONSTANT},
    {"objs::(anonymous namespace)::setups()::table", CONSTANT},
    {"objs::(anonymous namespace)::updates()::table", CONSTANT},
    {"objs::Ent_item::create()::first", CONSTANT},
    {"objs::enemy::(anonymous namespace)::FIREMANWAKES", CONSTANT},
    {"objs::enemy::(anonymous namespace)::GUARDWAKES", CONSTANT},
    {"objs::enemy::(anonymous namespace)::SCANNING", CONSTANT},
    {"objs::enemy::(anonymous namespace)::SYSTEMSOK", CONSTANT},
    {"objs::enemy::(anonymous namespace)::calmwakes()::table", CONSTANT},
    {"objs::enemy::(anonymous namespace)::stunwakes()::table", CONSTANT},
    {"vantor::(anonymous namespace)::NOTHING", CONSTANT},
};

}  // namespace

// Restores the engine first, then the game, then the text. At the very first call each set is also
// filled just before its own restore, so the game's and the text's values are read after the
// engine's restore has run, unless keptfields or one of the smaller resets has filled them
// earlier. That first call must come before any test: if Game::cash stood at 50 by then, 50 would
// be its fresh value for the rest of the run.
void resetmodules() {
  freshengine().restore();
  freshmodules().restore();
  resettextfields();
  // From here on come settings that none of the three sets holds, so they go back through their
  // setters. Neither resettextfields nor resetgamemodules reaches them: a test that sets one of
  // these and calls only a smaller reset keeps it. A new setter of this kind needs its line here.
  platform::setsystemrandom(nullptr);
  platform::setexitprocess(nullptr);
  platform::savestore::setpausebeforereplace(nullptr);
  // This one takes a size and not a function, so it is given the platform's own constant where the
  // three before it are given null. Because the constant is named and not copied as a number, a
  // change of the limit in the platform carries over to the tests.
  platform::setlargestfile(platform::LARGESTFILE);
  // Comes last, when the fields and the platform's settings are already back at their first
  // values.
  forgetengine();
}

// Touches the fields named in freshtext and nothing else: the font library keeps its fonts, and
// ondisplay its value. The set must have been filled before the test changed any text field. If
// this were the first call of all, it would take the changed values for the fresh ones and put
// nothing right.
void resettextfields() { freshtext().restore(); }

// The span looks straight into the static table, so it stays valid for the whole run and copies
// nothing. Its length comes from the array, so a new entry needs no count changed.
std::span<const Setaside> setaside() { return SETASIDE; }

// Calling this fills the sets that are not filled yet, in the order engine, text, game, and
// restores none of them in between, so here too the first call has to come before a test has
// changed anything. The pointers are to the static sets: the caller must not delete them, and they
// stay valid until the program ends. Together with setaside, it lets a caller see which state is
// put back and which is left alone.
std::vector<const Freshstate*> keptfields() { return {&freshengine(), &freshtext(), &freshmodules()}; }

// Leaves the engine, the text fields and the platform's settings as the test has them. The
// exceptions are the few engine fields listed in freshmodules, namely onplaysound, ondisplay and
// the drawsource of vantor::Random, which go back as well, so a test that still needs them has to
// set them again after this call.
void resetgamemodules() { freshmodules().restore(); }

}  // namespace testsupport
