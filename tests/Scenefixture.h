#pragma once
// The game's scene running on the booted engine, played by key events as the window
// delivers them: keys go down and up between updates, and each update is the frame
// loop's own (the keyboard settles, then the scene's update).

#include <cstdint>
#include <initializer_list>

#include "Controls.h"
#include "Main.h"
#include "gamecontrol/Game.h"
#include "platform/Platform.h"
#include "support/Engine.h"
#include "vantor/Core.h"
#include "vantor/Input.h"
#include "vantor/Key.h"
#include "vantor/Scene.h"
#include "vantor/Stage.h"

namespace scenefixture {

using vantor::Key;

// A letter key types its lower-case letter, as the window reports it; without one
// the keyboard would read it as a key of another layout.
inline void send(platform::EventType type, Key key) {
  platform::Event event;
  event.type = type;
  event.keycode = vantor::Input::keymap.at(key);
  if (event.keycode >= 'A' && event.keycode <= 'Z') event.charcode = event.keycode - 'A' + 'a';
  vantor::Stage::dispatch(event);
}

inline void down(Key key) { send(platform::EventType::KeyDown, key); }
inline void up(Key key) { send(platform::EventType::KeyUp, key); }

inline void update(int count = 1) {
  for (int i = 0; i < count; ++i) vantor::Core::doupdate(0, 1);
}

// The keys go down together, one update runs, and they go up again.
inline void tap(std::initializer_list<Key> keys) {
  for (Key key : keys) down(key);
  update();
  for (Key key : keys) up(key);
}

inline void resize(int width, int height) {
  platform::Event event;
  event.type = platform::EventType::Resize;
  event.width = width;
  event.height = height;
  vantor::Stage::dispatch(event);
}

// The scene made current in the given game state.
struct Scene {
  Main* main = nullptr;
  explicit Scene(std::int32_t gamestate = gamecontrol::Game::GAMEMODE) {
    if (!bootengine()) return;
    // The engine starts with the game's modules fresh; the scene's input needs its keys.
    Controls::init();
    main = static_cast<Main*>(vantor::Scene::change<Main>());
    gamecontrol::Game::gamestate = gamestate;
  }
};

}  // namespace scenefixture
