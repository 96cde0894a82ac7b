#include "support/Reset.h"

#include <functional>
#include <string>
#include <vector>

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
#include "gamecontrol/Script.h"
#include "platform/Assets.h"
#include "support/Engine.h"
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

using Restore = std::function<void()>;

// The field's value now, before the first test has run, is the one the program
// starts with; every later call puts it back.
template <class T>
Restore kept(T& field) {
  return [&field, fresh = field] { field = fresh; };
}

// A field that owns what it holds cannot be copied; it starts empty.
template <class T>
Restore emptied(T& field) {
  return [&field] { field = T{}; };
}

Restore keptroot() {
  return [fresh = platform::assets::root()] {
    platform::assets::registerlibrary({});
    platform::assets::setroot(fresh);
  };
}

// The text module's fields, which a test may also want back in the middle.
const std::vector<Restore>& textrestorers() {
  static const std::vector<Restore> all = {
      kept(vantor::Text::fontfile), kept(vantor::Text::fontfileindex), emptied(vantor::Text::typeface),
      kept(vantor::Text::typefaceindex), kept(vantor::Text::fontmatrix), kept(vantor::Text::currentindex),
      kept(vantor::Text::currentfont), kept(vantor::Text::currentsize), kept(vantor::Text::textalign),
      kept(vantor::Text::textrotate), kept(vantor::Text::textrotatexpivot),
      kept(vantor::Text::textrotateypivot), kept(vantor::Text::tempxpivot), kept(vantor::Text::tempypivot),
      kept(vantor::Text::inputtext), kept(vantor::Text::lastentry), kept(vantor::Text::inputmaxlength),
      kept(vantor::Text::input_textxp), kept(vantor::Text::input_textyp),
      kept(vantor::Text::input_responsexp), kept(vantor::Text::input_responseyp),
      kept(vantor::Text::input_textcol), kept(vantor::Text::input_responsecol),
      kept(vantor::Text::input_text), kept(vantor::Text::input_response),
      kept(vantor::Text::input_cursorglow), kept(vantor::Text::input_font),
      kept(vantor::Text::input_textsize), kept(vantor::Text::input_show), kept(vantor::Text::wordwrapwidth),
      kept(vantor::Text::t1), kept(vantor::Text::t2), kept(vantor::Text::t3),
  };
  return all;
}

// Every other field of module state a test can reach, by module.
const std::vector<Restore>& restorers() {
  static const std::vector<Restore> all = {
      // Astar
      kept(corvane::Astar::mapwidth), kept(corvane::Astar::mapheight), kept(corvane::Astar::vmult),
      kept(corvane::Astar::contents), kept(corvane::Astar::openlist), kept(corvane::Astar::closedlist),
      kept(corvane::Astar::oln), kept(corvane::Astar::cln), kept(corvane::Astar::parentsquare),
      kept(corvane::Astar::gcost), kept(corvane::Astar::fcost), kept(corvane::Astar::pathx),
      kept(corvane::Astar::pathy), kept(corvane::Astar::pathlength), kept(corvane::Astar::currentsquare),
      kept(corvane::Astar::pathtemp), // Fileaccess
      kept(corvane::Fileaccess::folderoffset), kept(corvane::Fileaccess::filestring),
      kept(corvane::Fileaccess::currentline), kept(corvane::Fileaccess::rawdirectorylist),
      kept(corvane::Fileaccess::directorysize), kept(corvane::Fileaccess::directorylisting),
      kept(corvane::Fileaccess::rawsubdirectorylist), kept(corvane::Fileaccess::subdirectorysize),
      kept(corvane::Fileaccess::subdirectorylisting),
      // Flag
      kept(corvane::Flag::flags), kept(corvane::Flag::flagindex), kept(corvane::Flag::numflag),
      // Help
      kept(corvane::Help::sine), kept(corvane::Help::cosine), kept(corvane::Help::longglow),
      kept(corvane::Help::longglowdir), kept(corvane::Help::glow), kept(corvane::Help::glowdir),
      kept(corvane::Help::fastglow), kept(corvane::Help::fastglowdir), kept(corvane::Help::slowsine),
      kept(corvane::Help::tenseconds), kept(corvane::Help::bresx), kept(corvane::Help::bresy),
      kept(corvane::Help::bresswap), kept(corvane::Help::bressize), kept(corvane::Help::letters),
      // Lerp
      kept(corvane::Lerp::lerptimer), kept(corvane::Lerp::lerptimermax), kept(corvane::Lerp::timerindex),
      kept(corvane::Lerp::numlerptimer), kept(corvane::Lerp::completelist),
      kept(corvane::Lerp::numcompletelist),
      // Obj
      kept(corvane::Obj::nentity), kept(corvane::Obj::entities), emptied(corvane::Obj::templates),
      kept(corvane::Obj::numtemplate), kept(corvane::Obj::entindex), kept(corvane::Obj::nblocks),
      kept(corvane::Obj::blocks), kept(corvane::Obj::activetrigger), kept(corvane::Obj::activedoor),
      kept(corvane::Obj::activedoordest), kept(corvane::Obj::doortox), kept(corvane::Obj::doortoy),
      kept(corvane::Obj::actualdoor), kept(corvane::Obj::roomname), kept(corvane::Obj::roomnamemode),
      kept(corvane::Obj::tempx), kept(corvane::Obj::tempy), kept(corvane::Obj::tempw),
      kept(corvane::Obj::temph), kept(corvane::Obj::tpx1), kept(corvane::Obj::tpy1),
      kept(corvane::Obj::temprect), kept(corvane::Obj::temprect2), kept(corvane::Obj::nparticles),
      kept(corvane::Obj::particles), kept(corvane::Obj::ninitentities), kept(corvane::Obj::initentities),
      // World
      kept(corvane::World::mapwidth), kept(corvane::World::mapheight), kept(corvane::World::vmult),
      kept(corvane::World::contents), kept(corvane::World::lighting), kept(corvane::World::heatmap),
      kept(corvane::World::highlight), kept(corvane::World::laser), kept(corvane::World::fog),
      kept(corvane::World::fire), kept(corvane::World::worldmap), kept(corvane::World::worldmapfog),
      kept(corvane::World::worldmapseed), kept(corvane::World::collisionarray),
      kept(corvane::World::camerax), kept(corvane::World::cameray), kept(corvane::World::cameramode),
      kept(corvane::World::disablecamera), kept(corvane::World::camerapointmode),
      kept(corvane::World::camerapointx), kept(corvane::World::camerapointy),
      kept(corvane::World::cameratransition), kept(corvane::World::cameratransitionpos),
      kept(corvane::World::oldcamerax), kept(corvane::World::oldcameray), kept(corvane::World::temp),
      kept(corvane::World::temp2), kept(corvane::World::noxcam), kept(corvane::World::noycam),
      kept(corvane::World::stage), kept(corvane::World::level), kept(corvane::World::filename),
      kept(corvane::World::tileset), kept(corvane::World::levelstring), kept(corvane::World::mapchanged),
      kept(corvane::World::startindex), kept(corvane::World::endindex), kept(corvane::World::currentchar),
      // Rand
      kept(corvane::Rand::temp), kept(corvane::Rand::seed), kept(corvane::Rand::P),
      kept(corvane::Rand::perlinoctaves), kept(corvane::Rand::aOctFreq), kept(corvane::Rand::aOctPers),
      kept(corvane::Rand::fPersMax), kept(corvane::Rand::iXoffset), kept(corvane::Rand::iYoffset),
      kept(corvane::Rand::iZoffset), kept(corvane::Rand::baseFactor),
      // Textbox
      kept(corvane::Textbox::m), kept(corvane::Textbox::ntextbox), kept(corvane::Textbox::tb),
      kept(corvane::Textbox::tempstring), kept(corvane::Textbox::stringbreak),
      kept(corvane::Textbox::stringbreakcounter), kept(corvane::Textbox::col),
      // Tmap
      kept(corvane::Tmap::contents), kept(corvane::Tmap::index),
      // Draw
      kept(gamecontrol::Draw::screentilewidth), kept(gamecontrol::Draw::screentileheight),
      // Script
      kept(gamecontrol::Script::commands), kept(gamecontrol::Script::scriptlength),
      // Col
      kept(vantor::Col::hslval),
      // Core
      kept(vantor::Core::_rate3), kept(vantor::Core::_target3), kept(vantor::Core::starttime),
      kept(vantor::Core::startframeextended), kept(vantor::Core::extendedstartframefunction),
      kept(vantor::Core::updateextended), kept(vantor::Core::extendedupdatefunction),
      kept(vantor::Core::renderextended), kept(vantor::Core::extendedrenderfunction),
      kept(vantor::Core::_fps), kept(vantor::Core::_showstats), kept(vantor::Core::timer),
      // Data
      kept(vantor::Data::embeddedassets_original), kept(vantor::Data::embeddedassets),
      kept(vantor::Data::_savefile), kept(vantor::Data::so),
      // Debug
      kept(vantor::Debug::debuglog), kept(vantor::Debug::showtest),
      // Gfx
      kept(vantor::Gfx::screenwidth), kept(vantor::Gfx::screenheight), kept(vantor::Gfx::screenwidthmid),
      kept(vantor::Gfx::screenheightmid), kept(vantor::Gfx::devicexres), kept(vantor::Gfx::deviceyres),
      emptied(vantor::Gfx::backbuffer), kept(vantor::Gfx::drawto), kept(vantor::Gfx::gfxinit),
      kept(vantor::Gfx::clearcolor), kept(vantor::Gfx::shapematrix), kept(vantor::Gfx::transform), kept(vantor::Gfx::imagerotate),
      kept(vantor::Gfx::imagerotatexpivot), kept(vantor::Gfx::imagerotateypivot),
      kept(vantor::Gfx::imagexscale), kept(vantor::Gfx::imageyscale), kept(vantor::Gfx::imagescalexpivot),
      kept(vantor::Gfx::imagescaleypivot), kept(vantor::Gfx::coltransform),
      kept(vantor::Gfx::imagealphamult), kept(vantor::Gfx::imagecolormult), kept(vantor::Gfx::trect),
      kept(vantor::Gfx::images), kept(vantor::Gfx::imageindex), kept(vantor::Gfx::tiles),
      kept(vantor::Gfx::tilesetindex), kept(vantor::Gfx::currenttileset),
      kept(vantor::Gfx::currenttilesetname), kept(vantor::Gfx::starlingassets), kept(vantor::Gfx::tempquad),
      kept(vantor::Gfx::templine), kept(vantor::Gfx::temppoly4), // Input
      kept(vantor::Input::clipboardbuffer), kept(vantor::Input::selectall), kept(vantor::Input::cut),
      kept(vantor::Input::paste), kept(vantor::Input::undo), kept(vantor::Input::redo),
      kept(vantor::Input::keymap), kept(vantor::Input::lookup), kept(vantor::Input::current),
      kept(vantor::Input::last), kept(vantor::Input::keyheld), kept(vantor::Input::_nativeCorrection),
      kept(vantor::Input::numletters), kept(vantor::Input::keycode), kept(vantor::Input::charcode),
      kept(vantor::Input::lastcharcode), kept(vantor::Input::keybuffer), // Mouse
      kept(vantor::Mouse::x), kept(vantor::Mouse::y), kept(vantor::Mouse::previousx),
      kept(vantor::Mouse::previousy), kept(vantor::Mouse::left), kept(vantor::Mouse::right),
      kept(vantor::Mouse::middle), kept(vantor::Mouse::mousewheel), kept(vantor::Mouse::_mouseoffstage),
      kept(vantor::Mouse::_cursormoved),
      // Music
      kept(vantor::Music::musicchan), kept(vantor::Music::musicchannel), kept(vantor::Music::currentsong),
      kept(vantor::Music::musicfade), kept(vantor::Music::musicfadein), kept(vantor::Music::effectindex),
      kept(vantor::Music::volumelevels), kept(vantor::Music::numeffects), kept(vantor::Music::songindex),
      kept(vantor::Music::songvolumelevels), kept(vantor::Music::numsongs),
      kept(vantor::Music::currentefchan), kept(vantor::Music::efchannel), kept(vantor::Music::efchan),
      kept(vantor::Music::numplays), kept(vantor::Music::usingtickertext),
      kept(vantor::Music::temptransform), kept(vantor::Music::globalsound), kept(vantor::Music::muted),
      kept(vantor::Music::mutebutton),
      // Random
      kept(vantor::Random::seed), kept(vantor::Random::temp),
      // Scene
      emptied(vantor::Scene::scenelist), kept(vantor::Scene::currentscene),
      kept(vantor::Scene::hasseperaterenderfunction),
      // Stage
      [] { vantor::Stage::reset(); },
      // The platform's asset library
      keptroot(),
  };
  return all;
}

}  // namespace

void resetmodules() {
  for (const Restore& restore : restorers()) restore();
  resettextfields();
  forgetengine();
}

void resettextfields() {
  for (const Restore& restore : textrestorers()) restore();
}

}  // namespace testsupport
