/*
 * Brings the engine up once, then turns each display frame into scene updates and drawing. A scene
 * with its own render function is paced: onEnterFrame asks schedule how many updates are due, runs
 * them through doupdate and draws once in dorender. A scene without one gets a single update per
 * display frame, and doupdate draws as part of it. loaded must run first, since it sets the rate
 * and target that schedule works from.
 */
#include "vantor/Core.h"

#include <cmath>

#include "platform/Platform.h"
#include "vantor/Col.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Lang.h"
#include "vantor/Mouse.h"
#include "vantor/Music.h"
#include "vantor/Random.h"
#include "vantor/Scene.h"
#include "vantor/Text.h"

namespace vantor {

std::int32_t Core::_rate3 = 0;
std::int32_t Core::_target3 = 0;
std::int32_t Core::starttime = 0;
bool Core::startframeextended = false;
std::function<void()> Core::extendedstartframefunction;
bool Core::updateextended = false;
std::function<void(int, int)> Core::extendedupdatefunction;
bool Core::renderextended = false;
std::function<void()> Core::extendedrenderfunction;
std::int32_t Core::_fps = 0;
bool Core::_showstats = false;
std::function<std::int32_t()> Core::timer = platform::gettimer;

namespace {

// Counting in thirds of a millisecond makes a thirtieth of a second exactly 100, so no rounding
// error builds up.
std::int32_t now3() { return wrapmul(Core::timer(), 3); }

}  // namespace

void Core::loaded() {
  Random::seedfromsystem();
  Input::init();
  Mouse::init();
  Data::initassets();
  Gfx::init();
  Text::defaultfont();
  Music::init();
  Gfx::screenwidth = parseint(WINDOW_WIDTH).value_or(0);
  Gfx::screenheight = parseint(WINDOW_HEIGHT).value_or(0);
  Gfx::screenwidthmid = toint(Gfx::screenwidth * 0.5);
  Gfx::screenheightmid = toint(Gfx::screenheight * 0.5);
  Scene::init();
  if (!Gfx::gfxinit)
    Gfx::resizescreen(parseint(WINDOW_WIDTH).value_or(0), parseint(WINDOW_HEIGHT).value_or(0));
  Gfx::setfullscreen(Gfx::fullscreen());
  _rate3 = 100;
  // Taken after the loads above, so the time they took does not count as lateness.
  _target3 = wrapadd(now3(), _rate3);
  starttime = timer();
}

// With a rate of 100, a frame 60 early gets no update, one on time gets one, and one 120 late gets
// ceil(1.7) = 2.
Core::Step Core::schedule(std::int32_t now, std::int32_t target, std::int32_t rate) {
  // Everything is measured from the target as a wrapped difference.
  double late = wrapsub(now, target);
  double half = 0.5 * rate;
  if (-late > half) return {0, target};
  int n = static_cast<int>(std::max(1.0, std::ceil((late + half) / rate)));
  if (n >= MAXFRAMESKIP + 1) {
    // At 500 late n is 6: the target skips two periods (200) and four updates run, so the excess
    // time is dropped instead of chased.
    target = wrapadd(target, static_cast<std::int32_t>(static_cast<std::int64_t>(n - MAXFRAMESKIP) * rate));
    n = MAXFRAMESKIP;
  } else if (n == 1) {
    // More than a tenth of a period off, the target moves one unit towards the actual frame time,
    // so updates settle into step with the display.
    double early = -late;
    if (early > 0.1 * rate)
      target = wrapsub(target, 1);
    else if (early < -0.1 * rate)
      target = wrapadd(target, 1);
  }
  return {n, target};
}

void Core::onEnterFrame() {
  if (!Scene::hasseperaterenderfunction) {
    // This path leaves _target3 alone and calls neither the start-frame nor the after-render
    // function.
    doupdate(0, 1);
    return;
  }
  Step step = schedule(now3(), _target3, _rate3);
  if (step.updates == 0) return;  // too early: the buffer keeps its last picture
  if (startframeextended) extendedstartframefunction();
  _target3 = step.target3;
  for (int i = 0; i < step.updates; ++i) {
    _target3 = wrapadd(_target3, _rate3);
    doupdate(i, step.updates);
  }
  dorender();
}

void Core::doupdate(int updateindex, int updatecount) {
  Mouse::update(Gfx::getscreenx(platform::mousex()), Gfx::getscreeny(platform::mousey()), updateindex == 0);
  Input::update();
  if (Scene::hasseperaterenderfunction) {
    Scene::update();
    if (updateextended) extendedupdatefunction(updateindex, updatecount);
  } else {
    if (Gfx::drawto) Gfx::drawto->bundlelock();
    if (Gfx::clearcolor != Col::TRANSPARENT) Gfx::clearscreen(Gfx::clearcolor);
    Scene::update();
    Text::drawstringinput();
    Debug::showlog();
    if (updateextended) extendedupdatefunction(updateindex, updatecount);
    if (Gfx::drawto) Gfx::drawto->bundleunlock();
  }
  Music::processmusic();
}

void Core::dorender() {
  if (Gfx::drawto) Gfx::drawto->bundlelock();
  if (Gfx::clearcolor != Col::TRANSPARENT) Gfx::clearscreen(Gfx::clearcolor);
  Scene::render();
  Text::drawstringinput();
  Debug::showlog();
  if (renderextended) extendedrenderfunction();
  if (Gfx::drawto) Gfx::drawto->bundleunlock();
}

void Core::callfunctionstartframe(std::function<void()> f) {
  // Must read f before the move, which leaves f unspecified. An empty f turns the hook off, so an
  // empty function is not called.
  startframeextended = static_cast<bool>(f);
  extendedstartframefunction = std::move(f);
}

void Core::callfunctionafterupdate(std::function<void(int, int)> f) {
  updateextended = static_cast<bool>(f);
  extendedupdatefunction = std::move(f);
}

void Core::callfunctionafterrender(std::function<void()> f) {
  renderextended = static_cast<bool>(f);
  extendedrenderfunction = std::move(f);
}

std::int32_t Core::setfps(std::int32_t value) {
  platform::setframerate(value);
  return value;
}

double Core::time() { return wrapsub(timer(), starttime) / 1000.0; }

// With the timer at 10000, settime(4) puts starttime at 6000, and time() then gives 4.
void Core::settime(double t) { starttime = toint(timer() - t * 1000); }

void Core::setshowstats(bool value) {
  // The frame-time display belongs to the profiler, which this build leaves off.
  _showstats = value;
}

}  // namespace vantor
