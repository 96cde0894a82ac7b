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
#include "platform/Platform.h"
#include "support/Engine.h"
#include "support/Freshstate.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Mouse.h"
#include "vantor/Music.h"
#include "vantor/Random.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

namespace testsupport {

namespace {

using namespace gamecontrol;
using namespace modernversion;

std::function<void()> keptroot() {
  return [fresh = platform::assets::root()] {
    platform::assets::registerlibrary({});
    platform::assets::setroot(fresh);
  };
}

// The text module's fields, which a test may also want back in the middle.
const Freshstate& freshtext() {
  static const Freshstate fresh = [] {
    Freshstate f;
    f.keep(vantor::Text::fontfile, vantor::Text::fontfileindex, vantor::Text::typefaceindex,
           vantor::Text::fontmatrix, vantor::Text::currentindex, vantor::Text::currentfont,
           vantor::Text::currentsize, vantor::Text::textalign, vantor::Text::textrotate,
           vantor::Text::textrotatexpivot, vantor::Text::textrotateypivot, vantor::Text::tempxpivot,
           vantor::Text::tempypivot, vantor::Text::inputtext, vantor::Text::lastentry, vantor::Text::inputmaxlength,
           vantor::Text::input_textxp, vantor::Text::input_textyp, vantor::Text::input_responsexp,
           vantor::Text::input_responseyp, vantor::Text::input_textcol, vantor::Text::input_responsecol,
           vantor::Text::input_text, vantor::Text::input_response, vantor::Text::input_cursorglow,
           vantor::Text::input_font, vantor::Text::input_textsize, vantor::Text::input_show,
           vantor::Text::wordwrapwidth, vantor::Text::t1, vantor::Text::t2, vantor::Text::t3);
    f.empty(vantor::Text::typeface);
    return f;
  }();
  return fresh;
}

// The engine's and the platform's fields, taken at the first call, before any test
// has run.
const Freshstate& freshengine() {
  static const Freshstate fresh = [] {
    Freshstate f;
    // Col
    f.keep(vantor::Col::hslval);
    // Core
    f.keep(vantor::Core::_rate3, vantor::Core::_target3, vantor::Core::starttime, vantor::Core::startframeextended,
           vantor::Core::extendedstartframefunction, vantor::Core::updateextended,
           vantor::Core::extendedupdatefunction, vantor::Core::renderextended, vantor::Core::extendedrenderfunction,
           vantor::Core::_fps, vantor::Core::_showstats, vantor::Core::timer);
    // Data
    f.keep(vantor::Data::embeddedassets_original, vantor::Data::embeddedassets, vantor::Data::_savefile,
           vantor::Data::so);
    // Debug
    f.keep(vantor::Debug::debuglog, vantor::Debug::showtest, vantor::Debug::traced);
    // Gfx
    f.keep(vantor::Gfx::screenwidth, vantor::Gfx::screenheight, vantor::Gfx::screenwidthmid,
           vantor::Gfx::screenheightmid, vantor::Gfx::devicexres, vantor::Gfx::deviceyres, vantor::Gfx::drawto,
           vantor::Gfx::gfxinit, vantor::Gfx::clearcolor, vantor::Gfx::shapematrix, vantor::Gfx::transform,
           vantor::Gfx::imagerotate, vantor::Gfx::imagerotatexpivot, vantor::Gfx::imagerotateypivot,
           vantor::Gfx::imagexscale, vantor::Gfx::imageyscale, vantor::Gfx::imagescalexpivot,
           vantor::Gfx::imagescaleypivot, vantor::Gfx::coltransform, vantor::Gfx::imagealphamult,
           vantor::Gfx::imagecolormult, vantor::Gfx::trect, vantor::Gfx::images, vantor::Gfx::imageindex,
           vantor::Gfx::tiles, vantor::Gfx::tilesetindex, vantor::Gfx::currenttileset,
           vantor::Gfx::currenttilesetname, vantor::Gfx::starlingassets, vantor::Gfx::tempquad,
           vantor::Gfx::templine, vantor::Gfx::temppoly4);
    f.empty(vantor::Gfx::backbuffer);
    // Input
    f.keep(vantor::Input::clipboardbuffer, vantor::Input::selectall, vantor::Input::cut, vantor::Input::paste,
           vantor::Input::undo, vantor::Input::redo, vantor::Input::keymap, vantor::Input::lookup,
           vantor::Input::current, vantor::Input::last, vantor::Input::keyheld, vantor::Input::_nativeCorrection,
           vantor::Input::numletters, vantor::Input::keycode, vantor::Input::charcode, vantor::Input::lastcharcode,
           vantor::Input::keybuffer);
    // Mouse
    f.keep(vantor::Mouse::x, vantor::Mouse::y, vantor::Mouse::previousx, vantor::Mouse::previousy,
           vantor::Mouse::left, vantor::Mouse::right, vantor::Mouse::middle, vantor::Mouse::mousewheel,
           vantor::Mouse::_mouseoffstage, vantor::Mouse::_cursormoved);
    // Music
    f.keep(vantor::Music::musicchan, vantor::Music::musicchannel, vantor::Music::currentsong,
           vantor::Music::musicfade, vantor::Music::musicfadein, vantor::Music::effectindex,
           vantor::Music::volumelevels, vantor::Music::numeffects, vantor::Music::songindex,
           vantor::Music::songvolumelevels, vantor::Music::numsongs, vantor::Music::currentefchan,
           vantor::Music::efchannel, vantor::Music::efchan, vantor::Music::numplays, vantor::Music::usingtickertext,
           vantor::Music::temptransform, vantor::Music::globalsound, vantor::Music::muted, vantor::Music::mutebutton);
    // Random
    f.keep(vantor::Random::seed, vantor::Random::temp);
    // Scene
    f.keep(vantor::Scene::currentscene, vantor::Scene::hasseperaterenderfunction);
    f.empty(vantor::Scene::scenelist);
    // Stage
    f.also([] { vantor::Stage::reset(); });
    // The platform's asset library
    f.also(keptroot());
    // The platform's queue of scripted events
    f.also(platform::clearqueuedevents);
    return f;
  }();
  return fresh;
}

// Every other field of module state a test can reach: the game's, taken likewise.
const Freshstate& freshmodules() {
  static const Freshstate fresh = [] {
    Freshstate f;
    // Astar
    f.keep(corvane::Astar::mapwidth, corvane::Astar::mapheight, corvane::Astar::vmult, corvane::Astar::contents,
           corvane::Astar::openlist, corvane::Astar::closedlist, corvane::Astar::oln, corvane::Astar::cln,
           corvane::Astar::parentsquare, corvane::Astar::gcost, corvane::Astar::fcost, corvane::Astar::pathx,
           corvane::Astar::pathy, corvane::Astar::pathlength, corvane::Astar::currentsquare,
           corvane::Astar::pathtemp);
    // Fileaccess
    f.keep(corvane::Fileaccess::folderoffset, corvane::Fileaccess::filestring, corvane::Fileaccess::currentline,
           corvane::Fileaccess::rawdirectorylist, corvane::Fileaccess::directorysize,
           corvane::Fileaccess::directorylisting, corvane::Fileaccess::rawsubdirectorylist,
           corvane::Fileaccess::subdirectorysize, corvane::Fileaccess::subdirectorylisting);
    // Flag
    f.keep(corvane::Flag::flags, corvane::Flag::flagindex, corvane::Flag::numflag);
    // Help
    f.keep(corvane::Help::sine, corvane::Help::cosine, corvane::Help::longglow, corvane::Help::longglowdir,
           corvane::Help::glow, corvane::Help::glowdir, corvane::Help::fastglow, corvane::Help::fastglowdir,
           corvane::Help::slowsine, corvane::Help::tenseconds, corvane::Help::bresx, corvane::Help::bresy,
           corvane::Help::bressize, corvane::Help::letters);
    // Lerp
    f.keep(corvane::Lerp::lerptimer, corvane::Lerp::lerptimermax, corvane::Lerp::timerindex,
           corvane::Lerp::numlerptimer, corvane::Lerp::completelist, corvane::Lerp::numcompletelist);
    // Obj
    f.keep(corvane::Obj::nentity, corvane::Obj::entities, corvane::Obj::numtemplate, corvane::Obj::entindex,
           corvane::Obj::nblocks, corvane::Obj::blocks, corvane::Obj::activetrigger, corvane::Obj::activedoor,
           corvane::Obj::activedoordest, corvane::Obj::doortox, corvane::Obj::doortoy, corvane::Obj::actualdoor,
           corvane::Obj::roomname, corvane::Obj::roomnamemode, corvane::Obj::tempx, corvane::Obj::tempy,
           corvane::Obj::tempw, corvane::Obj::temph, corvane::Obj::tpx1, corvane::Obj::tpy1, corvane::Obj::temprect,
           corvane::Obj::temprect2, corvane::Obj::nparticles, corvane::Obj::particles, corvane::Obj::ninitentities,
           corvane::Obj::initentities);
    f.empty(corvane::Obj::templates);
    // World
    f.keep(corvane::World::mapwidth, corvane::World::mapheight, corvane::World::vmult, corvane::World::contents,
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
    f.keep(corvane::Rand::temp, corvane::Rand::seed, corvane::Rand::P, corvane::Rand::perlinoctaves,
           corvane::Rand::aOctFreq, corvane::Rand::aOctPers, corvane::Rand::fPersMax, corvane::Rand::iXoffset,
           corvane::Rand::iYoffset, corvane::Rand::iZoffset, corvane::Rand::baseFactor);
    // Textbox
    f.keep(corvane::Textbox::m, corvane::Textbox::ntextbox, corvane::Textbox::tb, corvane::Textbox::tempstring,
           corvane::Textbox::stringbreak, corvane::Textbox::stringbreakcounter, corvane::Textbox::col);
    // Tmap
    f.keep(corvane::Tmap::contents, corvane::Tmap::index);
    // Draw
    f.keep(gamecontrol::Draw::screentilewidth, gamecontrol::Draw::screentileheight);
    // Script
    f.keep(gamecontrol::Script::commands, gamecontrol::Script::scriptlength);
    f.keep(Profiler::active, Profiler::starttime, Profiler::framesthissecond, Profiler::fps, Profiler::started,
           Profiler::frametime, Profiler::lastframes, Profiler::averageframetime, Profiler::maxframetime,
           Profiler::minframetime, Profiler::ypos, Profiler::graphy);
    f.keep(Init::onstep);
    f.keep(ApplicationMain::config);
    f.empty(ApplicationMain::preloader, ApplicationMain::document);
    f.keep(Game::cash, Game::keys, Game::health, Game::floor, Game::icecube, Game::cloaked, Game::timestop,
           Game::playerdir, Game::alarm, Game::gamestate, Game::turn, Game::speedframe, Game::message,
           Game::messagecol, Game::messagedelay, Game::highlightcooldown, Game::lettertime, Game::letterreadspeed,
           Game::backgroundcolour, Game::redwallshade, Game::greenwallshade, Game::bluewallshade, Game::possiblemove,
           Game::possiblemovescore, Game::numpossiblemoves, Game::tdir, Game::tx2, Game::ty2, Game::tempstring,
           Game::tx, Game::ty, Game::tx1, Game::ty1, Game::temp, Game::attempts, Game::reinforcements,
           Game::reinforcementspeed, Game::reinforcestate, Game::placement, Game::placementindex,
           Game::currentplacement, Game::towerheight, Game::towerstartlevel, Game::towerendlevel, Game::enemylevel,
           Game::itemlevel, Game::towertreasure, Game::numtowerblueprints, Game::numtowergadgets,
           Game::numtowergadgets_rare, Game::numtoweritems, Game::numtoweritems_rare, Game::towertype,
           Game::firstfloor, Game::lastfloor, Game::blueprintorder, Game::currentblueprint, Game::blueprint,
           Game::towerblueprints, Game::towergadgets, Game::towergadgets_rare, Game::toweritems,
           Game::toweritems_rare, Game::preshuffle, Game::floorgadgets, Game::flooritems, Game::floortreasure,
           Game::floorenemies, Game::useteststart);
    f.keep(Controls::keyindex, Controls::keygroups, Controls::currentkey, Controls::i, Controls::keyname);
    f.keep(GameInput::heldkeys, GameInput::lastpressed, GameInput::newestkey, GameInput::newestkeyheld);
    f.keep(Main::logicsteps);
    f.keep(Render::texty, Render::floortextx, Render::hptextx, Render::keytextx, Render::gemtextx, Render::star_x,
           Render::star_y, Render::star_speed, Render::scrolloffset, Render::titleherox, Render::titleheroy,
           Render::titleheroanimx, Render::titleheroanimy, Render::titleheroframe, Render::titleguardframe,
           Render::titleherostate, Render::titleherostatedelay, Render::titleplayeronleftguardonright,
           Render::titleshowguard, Render::titleguardjumpframe);
    f.keep(Logic::endingstate, Logic::endingstatepara, Logic::endingstatedelay, Logic::turndelay);
    f.keep(Draw::screenshake, Draw::flashlight, Draw::fademode, Draw::fadeaction);
    f.keep(Draw::cameraxoff, Draw::camerayoff, Draw::playerindex, Draw::currentblock, Draw::currentblock_south,
           Draw::backcolour, Draw::frontcolour, Draw::frontcolour_wallshade, Draw::twinkle, Draw::walldrawx,
           Draw::walldrawy, Draw::fadeamount, Draw::tempx, Draw::tempy);
    f.keep(Menu::textmode, Menu::showscript, Menu::menuoptions, Menu::menucol, Menu::menusize, Menu::currentmenu,
           Menu::menuoffset);
    f.keep(Script::running);
    f.keep(Script::position, Script::scriptdelay, Script::pausescript, Script::parsetext, Script::speaker,
           Script::words, Script::numwords, Script::tempword, Script::currentletter, Script::hascontrol, Script::txt);
    f.keep(Generator::rooms, Generator::connectionsort, Generator::numconnectionsort, Generator::thingstoplace,
           Generator::thingstoplace_type, Generator::xplace, Generator::yplace);
    f.keep(Generator::tpoint, Generator::numrooms, Generator::lines, Generator::numlines, Generator::rejectmap,
           Generator::tr, Generator::boundx, Generator::boundy, Generator::boundw, Generator::boundh, Generator::tx1,
           Generator::ty1, Generator::attempts, Generator::tx2, Generator::ty2, Generator::startconnections,
           Generator::connecta, Generator::connectb, Generator::lockedtype, Generator::lastblueprint,
           Generator::topfloorlayout, Generator::numrejections, Generator::styles);
    f.keep(Generator::tx, Generator::ty, Generator::treasuredrops,
           Generator::getrandompoint_awayfromedge);
    f.keep(Openworld::inside, Openworld::worldx, Openworld::worldy, Openworld::viewmap, Openworld::getroomseed,
           Openworld::roomat);
    f.keep(Openworld::worldwidth, Openworld::worldheight, Openworld::worldseed, Openworld::worldblock, Openworld::tx,
           Openworld::ty, Openworld::tdir, Openworld::tr, Openworld::attempts);
    f.keep(Use::doorknockcheck, Use::tx, Use::ty, Use::tdir, Use::temp, Use::tx2, Use::ty2);
    f.keep(Inventory::totalitems, Inventory::itemlist, Inventory::inventory, Inventory::inventory_count,
           Inventory::numitems, Inventory::changedequippedweapon, Inventory::changedequippedgadget,
           Inventory::changedequippedarmor, Inventory::equippedweapon, Inventory::oldequippedweapon,
           Inventory::equippedgadget, Inventory::oldequippedgadget, Inventory::oldequippedarmor,
           Inventory::equippedarmor, Inventory::currentletter, Inventory::useitemcountdown, Inventory::itemtouse);
    f.keep(Localworld::onfire, Localworld::worldblock, Localworld::foregroundcolour_needschanging,
           Localworld::backgroundcolour_needschanging, Localworld::light, Localworld::fog, Localworld::highlight,
           Localworld::laser, Localworld::fire, Localworld::playerx, Localworld::playery,
           Localworld::heatstartx, Localworld::heatstarty, Localworld::tr);
    f.keep(Modern::hpflash, Modern::keyflash, Modern::gemflash, Modern::waitflash, Modern::flashtime, Modern::worldx,
           Modern::worldy, Modern::endlevelanimationstate, Modern::endlevelanimationdelay,
           Modern::endlevelanimationspeed, Modern::endlevelanimationx, Modern::endlevelanimationy,
           Modern::endlevelanimationaction, Modern::playeronstairs, Modern::playerjustteleported, Modern::inventory,
           Modern::inventory_num, Modern::inventoryslots, Modern::currentslot, Modern::oldcurrentslot,
           Modern::currentitem, Modern::popupwindow, Modern::popupmode, Modern::popupstate, Modern::popuplerp,
           Modern::popupspeed, Modern::popupitem, Modern::shopkeepcol, Modern::currentshopkeeper);
    f.keep(Modern::currentrunseed, Modern::streakcount, Modern::lefttowerdir);
    f.keep(AIDirector::floor, AIDirector::outside, AIDirector::glitchmode, AIDirector::darkroom, AIDirector::roomlit,
           AIDirector::entrance, AIDirector::reinforcements, AIDirector::reinforcementtime,
           AIDirector::reinforcementdelay, AIDirector::onthisrun_keysused);
    f.keep(Itemstats::itemlist, Itemstats::itemindex);
    f.keep(Modern::highestfloor, Modern::newrecord, Modern::keygemratelevel);
    f.keep(Modern::initslots, Modern::keygemrate, Modern::menuselection, Modern::popupanimationtype_appear,
           Modern::popupanimationtype_disappear, Modern::itemtopleft, Modern::itemtopright, Modern::itembottomleft,
           Modern::itembottomright);
    f.keep(AIDirector::tempx, AIDirector::tempy, AIDirector::tempx2, AIDirector::tempy2, AIDirector::t1, AIDirector::t2,
           AIDirector::seed, AIDirector::gems, AIDirector::keys, AIDirector::lockedexit, AIDirector::style,
           AIDirector::blueprint, AIDirector::enemylist, AIDirector::weaponlist, AIDirector::itemlist,
           AIDirector::startingitems, AIDirector::itemsgiven_intro, AIDirector::itemsgiven_high,
           AIDirector::donethedoorjoke, AIDirector::placedfirstshopkeeper, AIDirector::placedsecondshopkeeper,
           AIDirector::placedthirdshopkeeper, AIDirector::onthisfloor_lockeddoors, AIDirector::onthisfloor_keys,
           AIDirector::onthisfloor_gems, AIDirector::onthisfloor_items, AIDirector::onthisrun_keys,
           AIDirector::onthisrun_gems, AIDirector::onthisrun_items, AIDirector::onthisrun_treasurelist,
           AIDirector::entrancex, AIDirector::entrancey, AIDirector::guardspace, AIDirector::testmap);
    f.keep(Itemstats::encountered);
    f.keep(corvane::Rand::drawsource, vantor::Random::drawsource);
    f.keep(vantor::Music::onplaysound);
    f.keep(vantor::Text::ondisplay);
    return f;
  }();
  return fresh;
}

}  // namespace

void resetmodules() {
  freshengine().restore();
  freshmodules().restore();
  resettextfields();
  platform::setsystemrandom(nullptr);
  platform::setexitprocess(nullptr);
  forgetengine();
}

void resettextfields() { freshtext().restore(); }

void resetgamemodules() { freshmodules().restore(); }

}  // namespace testsupport
