#pragma once
// Start-up and the frame loop: a fixed-step scheduler that runs the scene's update
// 30 times a second with bounded catch-up, then one render into the screen buffer.

#include <cstdint>
#include <functional>

namespace vantor {

struct Core {
  static constexpr std::int32_t TARGETFRAMERATE = 30;
  static constexpr std::int32_t MAXFRAMESKIP = 4;
  static constexpr const char* WINDOW_WIDTH = "1152";
  static constexpr const char* WINDOW_HEIGHT = "720";

  static std::int32_t _rate3;
  static std::int32_t _target3;
  static std::int32_t starttime;
  static bool startframeextended;
  static std::function<void()> extendedstartframefunction;
  static bool updateextended;
  static std::function<void(int, int)> extendedupdatefunction;
  static bool renderextended;
  static std::function<void()> extendedrenderfunction;
  static std::int32_t _fps;
  static bool _showstats;

  // The kit timer in milliseconds; tests replace it to drive the scheduler.
  static std::function<std::int32_t()> timer;

  // Runs the engine's start-up once the window exists.
  static void loaded();
  // One display frame.
  static void onEnterFrame();
  static void doupdate(int updateindex, int updatecount);
  static void dorender();

  static void callfunctionstartframe(std::function<void()> f);
  static void callfunctionafterupdate(std::function<void(int, int)> f);
  static void callfunctionafterrender(std::function<void()> f);

  static std::int32_t fps() { return _fps; }
  static std::int32_t setfps(std::int32_t value);
  static double time();
  static void settime(double t);
  static bool showstats() { return _showstats; }
  static void setshowstats(bool value);

  // How many updates a frame runs at now3 (thirds of a millisecond) and where the
  // next update is then due. All differences wrap, so the 32-bit clock may roll over.
  struct Step {
    int updates;
    std::int32_t target3;
  };
  static Step schedule(std::int32_t now3, std::int32_t target3, std::int32_t rate3);
};

}  // namespace vantor
