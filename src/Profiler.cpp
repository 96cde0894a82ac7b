/*
 * Times three sections of a frame and draws the results as text and a graph. startframe stores a
 * time and endframe replaces it with the duration, adds that to the section's history and renews
 * its figures. Until init has run, both return at once and update draws nothing. After init the
 * overlay passes through two starting phases before it shows a frame rate.
 */
#include "Profiler.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Lang.h"
#include "vantor/Text.h"

using vantor::Col;
using vantor::Gfx;
using vantor::Text;

bool Profiler::active = false;
std::int32_t Profiler::starttime = 0;
std::int32_t Profiler::framesthissecond = 0;
std::int32_t Profiler::fps = 0;
std::int32_t Profiler::started = 0;
Profiler::Sections Profiler::frametime{};
std::array<std::deque<std::int32_t>, Profiler::SECTIONS> Profiler::lastframes;
Profiler::Sections Profiler::averageframetime{};
Profiler::Sections Profiler::maxframetime{};
Profiler::Sections Profiler::minframetime{};
std::int32_t Profiler::ypos = 0;
std::int32_t Profiler::graphy = 0;

namespace {

constexpr std::int32_t GREY = 0xCCCCCC;
constexpr std::int32_t DARKGREY = 0x888888;
constexpr std::int32_t X = 5;
constexpr std::int32_t PHASEBOXY = 225, PHASEBOXHEIGHT = 30;
// 134 + 106 = 240, the screen height set at start-up, so the box ends at the bottom edge.
constexpr std::int32_t RUNNINGBOXY = 134, RUNNINGBOXHEIGHT = 106;
constexpr std::int32_t WARMUPMS = 5000, SECONDMS = 1000;

std::string ms(std::int32_t average) { return average > 1 ? std::to_string(average) + "ms" : "<1ms"; }

// A second has passed since the count began: it becomes the frames per second.
bool countsecond(std::int32_t limit) {
  if (vantor::wrapsub(Profiler::now(), Profiler::starttime) <= limit) return false;
  // The count is lost here, so a caller that wants it must copy it before the call.
  Profiler::framesthissecond = 0;
  Profiler::starttime = Profiler::now();
  return true;
}

void drawstarting() {
  Gfx::fillbox(0, PHASEBOXY, Profiler::graphwidth, PHASEBOXHEIGHT, Col::BLACK);
  Text::display(X, PHASEBOXY + 1, "starting profiler...", GREY);
}

// Frame times at 2 ms a pixel, the newest rightmost, clipped at the box's top.
void drawgraph() {
  const auto& frames = Profiler::lastframes[Profiler::PROFILE_MAIN];
  const std::int32_t y = Profiler::ypos;
  // The line at y + 40 stands for 0 ms; at 2 ms a pixel the one 16 rows higher marks 32 ms, where
  // the figures turn orange.
  Gfx::drawline(0, y + 24, Profiler::graphwidth, y + 24, GREY);
  Gfx::drawline(0, y + 40, Profiler::graphwidth, y + 40, GREY);
  const auto length = static_cast<std::int32_t>(frames.size());
  for (std::int32_t i = 0; i < Profiler::graphwidth; ++i) {
    // With 50 stored frames the entry for i = 0 is -70 and is skipped; the oldest frame lands at i
    // = 70 and the newest at 119.
    const std::int32_t entry = length - Profiler::graphwidth + i;
    if (entry < 0) continue;
    Profiler::graphy = static_cast<std::int32_t>(frames[static_cast<std::size_t>(entry)] * 0.5);
    Gfx::fillbox(i, Profiler::graphy < 41 ? y + 40 - Profiler::graphy : y, 1, 1, Col::YELLOW);
  }
}

void drawsection(std::int32_t s) {
  const std::int32_t a = Profiler::averageframetime[s];
  // Returning before ypos moves leaves no blank row for a section without figures.
  if (a < 0) return;
  Profiler::ypos += 12;
  Text::display(X, Profiler::ypos, Profiler::figures(s), a > 31 ? Col::ORANGE : DARKGREY);
}

void drawrunning() {
  using P = Profiler;
  P::ypos = RUNNINGBOXY;
  Gfx::fillbox(0, RUNNINGBOXY, P::graphwidth, RUNNINGBOXHEIGHT, Col::BLACK);
  const std::int32_t a = P::averageframetime[P::PROFILE_MAIN];
  if (a >= 0) drawgraph();
  P::ypos += 44;
  if (P::fps == -1) return;
  Text::display(X, P::ypos, "FPS: " + std::to_string(P::fps), P::fps >= 29 ? Col::WHITE : Col::ORANGE);
  if (a >= 0) {
    P::ypos += 12;
    Text::display(X, P::ypos, P::figures(P::PROFILE_MAIN), a >= 32 ? Col::ORANGE : GREY);
    P::ypos += 12;
    Text::display(X, P::ypos, "min: " + std::to_string(P::minframetime[P::PROFILE_MAIN]) +
                                  ", max: " + std::to_string(P::maxframetime[P::PROFILE_MAIN]), GREY);
  }
  drawsection(P::PROFILE_LOGIC);
  drawsection(P::PROFILE_RENDER);
}

}  // namespace

void Profiler::init() {
  active = true;
  starttime = now();
  framesthissecond = 0;
  fps = -1;
  for (auto& frames : lastframes) frames.clear();
  averageframetime.fill(-1);
  maxframetime.fill(-1);
  minframetime.fill(-1);
  frametime.fill(0);
  started = 2;
  vantor::Core::setshowstats(true);
  vantor::Core::callfunctionstartframe(startframefunction);
}

void Profiler::startframe(std::int32_t section) {
  if (active) frametime[section] = now();
}

void Profiler::endframe(std::int32_t section) {
  if (!active) return;
  // The slot holds the start time until now and the duration afterwards, so each endframe needs
  // its own startframe. A section started at 1000 and ended at 1016 leaves 16.
  const std::int32_t d = vantor::wrapsub(now(), frametime[section]);
  frametime[section] = d;
  auto& frames = lastframes[section];
  // Taken before the push, so the 30th duration still gives no figures and the 31st gives the
  // first.
  const bool enough = frames.size() >= FIGURES;
  frames.push_back(d);
  if (frames.size() > static_cast<std::size_t>(graphwidth)) frames.pop_front();
  if (!enough) return;
  const auto last = frames.end() - static_cast<std::ptrdiff_t>(FIGURES);
  // The fraction is dropped: 29 frames of 16 ms and one of 30 sum to 494, and 494 / 30 gives 16.
  averageframetime[section] = static_cast<std::int32_t>(std::accumulate(last, frames.end(), 0LL) /
                                                        static_cast<long long>(FIGURES));
  maxframetime[section] = *std::max_element(last, frames.end());
  minframetime[section] = *std::min_element(last, frames.end());
}

void Profiler::startframefunction() { startframe(PROFILE_MAIN); }

void Profiler::callafterframe() {
  // Runs before the main section is closed, so the overlay's own drawing counts in the frame time,
  // while the figures it shows reach only to the frame before.
  update();
  ++framesthissecond;
  endframe(PROFILE_MAIN);
}

void Profiler::update() {
  if (!active) return;
  Text::align(Text::LEFT);
  if (started == 2) {
    // The frames of the warm-up are thrown away: countsecond zeroes the count, and the first rate
    // comes from the next phase.
    if (countsecond(WARMUPMS)) started = 1;
    drawstarting();
    return;
  }
  if (started == 1) {
    const std::int32_t counted = framesthissecond;
    if (countsecond(SECONDMS)) {
      fps = counted;
      started = 0;
    }
    drawstarting();
    return;
  }
  const std::int32_t counted = framesthissecond;
  if (countsecond(SECONDMS)) fps = counted;
  drawrunning();
}

std::int32_t Profiler::now() { return vantor::Core::timer(); }

std::string Profiler::figures(std::int32_t section) {
  const std::string average = ms(averageframetime[section]);
  if (section == PROFILE_MAIN) return average + " per frame";
  const std::string label = section == PROFILE_LOGIC ? "logic: " : "draw: ";
  return label + average + ", (" + std::to_string(minframetime[section]) + "ms - " +
         std::to_string(maxframetime[section]) + "ms)";
}
