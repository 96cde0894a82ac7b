/*
 * Runs timers by name and turns their progress into eased values. start gives a name a slot in two
 * parallel arrays, elapsed updates and duration, and update advances each named slot by one. When
 * a timer is over, update moves its name from timerindex to completelist, where justfinished can
 * pick it up. The to and from families read a slot and pass its numbers to to_value, which needs
 * no timer and can be called directly.
 */
#include "corvane/Lerp.h"

#include <map>
#include <vector>

#include "corvane/util/Easing.h"

namespace corvane {

using util::Easing;

vantor::Growable<std::int32_t> Lerp::lerptimer;
vantor::Growable<std::int32_t> Lerp::lerptimermax;
std::unordered_map<std::string, std::int32_t> Lerp::timerindex;
std::int32_t Lerp::numlerptimer = 0;
vantor::Growable<std::string> Lerp::completelist;
std::int32_t Lerp::numcompletelist = 0;

namespace {

using Curve = double (*)(double, double, double, double);

// The back curves are called without an overshoot, so they take their defaults.
double inback(double t, double b, double c, double d) { return Easing::easeInBack(t, b, c, d); }
double outback(double t, double b, double c, double d) { return Easing::easeOutBack(t, b, c, d); }
double inoutback(double t, double b, double c, double d) { return Easing::easeInOutBack(t, b, c, d); }

// Keys are views of string literals, so they stay valid for the whole run. "linear" is absent
// because to_value works it out itself.
const std::map<std::string_view, Curve> curves = {
    {"sine_in", Easing::easeInSine},          {"sine_out", Easing::easeOutSine},
    {"sine_inout", Easing::easeInOutSine},    {"quint_in", Easing::easeInQuint},
    {"quint_out", Easing::easeOutQuint},      {"quint_inout", Easing::easeInOutQuint},
    {"quart_in", Easing::easeInQuart},        {"quart_out", Easing::easeOutQuart},
    {"quart_inout", Easing::easeInOutQuart},  {"quad_in", Easing::easeInQuad},
    {"quad_out", Easing::easeOutQuad},        {"quad_inout", Easing::easeInOutQuad},
    {"expo_in", Easing::easeInExpo},          {"expo_out", Easing::easeOutExpo},
    {"expo_inout", Easing::easeInOutExpo},    {"circular_in", Easing::easeInCircular},
    {"circular_out", Easing::easeOutCircular}, {"circular_inout", Easing::easeInOutCircular},
    {"cubic_in", Easing::easeInCubic},        {"cubic_out", Easing::easeOutCubic},
    {"cubic_inout", Easing::easeInOutCubic},  {"back_in", inback},
    {"back_out", outback},                    {"back_inout", inoutback},
    {"bounce_in", Easing::easeInBounce},      {"bounce_out", Easing::easeOutBounce},
    {"bounce_inout", Easing::easeInOutBounce},
};

}  // namespace

void Lerp::init() {
  for (int i = 0; i < 100; ++i) lerptimer.push(0);
  // These entries are only filler: numcompletelist stays 0, so searches do not see them.
  for (int i = 0; i < 100; ++i) completelist.push("null");
  numlerptimer = 0;
  numcompletelist = 0;
}

// Starting a name that is still running points it at a new slot, so its count begins again from 0.
void Lerp::start(const std::string& name, std::int32_t frames) {
  lerptimermax.set(numlerptimer, frames);
  lerptimer.set(numlerptimer, 0);
  timerindex[name] = numlerptimer;
  ++numlerptimer;
}

void Lerp::update() {
  // The names are copied first because erasing from timerindex while walking it would invalidate
  // the iterator.
  std::vector<std::string> names;
  for (const auto& entry : timerindex) names.push_back(entry.first);
  for (const auto& name : names) {
    std::int32_t slot = timerindex[name];
    // The move to completelist comes one update after the count reaches its duration: with 3
    // frames, updates one to three count up and the fourth completes it. A value read after the
    // third therefore still shows the end of the curve.
    if (lerptimer.get(slot) < lerptimermax.get(slot)) {
      lerptimer.ref(slot) += 1;
    } else {
      addtocomplete(name);
      timerindex.erase(name);
    }
  }
  // Lowers the count from the top and stops at the first slot still counting. Slots below that one
  // are not closed up, since timerindex holds their positions.
  for (std::int32_t i = numlerptimer - 1; i >= 0; --i) {
    if (lerptimer.get(i) < lerptimermax.get(i)) break;
    numlerptimer = i;
  }
}

std::int32_t Lerp::slotof(const std::string& name) {
  auto found = timerindex.find(name);
  return found == timerindex.end() ? 0 : found->second;
}

double Lerp::to_float(const std::string& name, std::string_view mode, double start, double end) {
  std::int32_t slot = slotof(name);
  return to_value(mode, start, end, lerptimer.get(slot), lerptimermax.get(slot));
}

// Swaps the ends, so the value runs from b to a.
double Lerp::from_float(const std::string& name, std::string_view mode, double a, double b) {
  return to_float(name, mode, b, a);
}

std::int32_t Lerp::to(const std::string& name, std::string_view mode, double start, double end) {
  return vantor::toint(to_float(name, mode, start, end));
}

std::int32_t Lerp::from(const std::string& name, std::string_view mode, double a, double b) {
  return to(name, mode, b, a);
}

double Lerp::to_value(std::string_view mode, double start, double end, double time, double duration) {
  // Written as a negated range test so that a NaN time also gives start.
  if (!(time >= 0 && time <= duration)) return start;
  // Must come before the division below; only time 0 can reach it.
  if (duration == 0) return end;
  // Measured back from the end, so time equal to duration gives exactly end. From 10 to 20 at time
  // 3 of 4: 20 + 1/4 * -10 = 17.5.
  if (mode == "linear") return end + (duration - time) / duration * (start - end);
  auto curve = curves.find(mode);
  // The curves take the change in value, not the end value, as their third argument.
  return curve == curves.end() ? start : curve->second(time, start, end - start, duration);
}

double Lerp::from_value(std::string_view mode, double a, double b, double time, double duration) {
  return to_value(mode, b, a, time, duration);
}

// Also true for a name that was never started.
bool Lerp::finished(const std::string& name) { return !timerindex.contains(name); }

bool Lerp::incompletelist(const std::string& name) {
  for (std::int32_t i = 0; i < numcompletelist; ++i)
    if (completelist.get(i) == name) return true;
  return false;
}

// Takes the name off the list, so a second call is false until the timer completes again;
// incompletelist looks without taking.
bool Lerp::justfinished(const std::string& name) {
  if (!incompletelist(name)) return false;
  removefromcomplete(name);
  return true;
}

void Lerp::addtocomplete(const std::string& name) {
  completelist.set(numcompletelist, name);
  ++numcompletelist;
}

// Closes the gaps in place; kept never passes i, so no unread entry is overwritten. Every copy of
// the name goes: removing "a" from a, b, a leaves b and a count of 1.
void Lerp::removefromcomplete(const std::string& name) {
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < numcompletelist; ++i) {
    std::string entry = completelist.get(i);
    if (entry != name) completelist.set(kept++, entry);
  }
  numcompletelist = kept;
}

}  // namespace corvane
