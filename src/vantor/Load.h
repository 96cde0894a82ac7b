#pragma once
// The start-up object on the window: once the window exists it starts the renderer,
// whose root runs the engine's start-up.

namespace vantor {

class Load {
 public:
  Load();
  virtual ~Load() = default;
  virtual void onAddedToStage();
  virtual void start();
  bool started() const { return starling; }

 protected:
  bool starling = false;  // the renderer has been created and started
};

}  // namespace vantor
