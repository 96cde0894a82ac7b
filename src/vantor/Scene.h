#pragma once
// The list of scenes and the current one; the frame loop's update and render go
// to the current scene. A scene says which of its operations it offers, because
// the frame loop schedules differently for a scene without its own render.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace vantor {

class SceneBase {
 public:
  virtual ~SceneBase() = default;
  virtual void update() {}
  virtual void render() {}
  virtual void reset() {}
  virtual bool hasupdate() const { return true; }
  virtual bool hasrender() const { return true; }
  virtual bool hasreset() const { return false; }
  // The class name shown in messages, such as "Main".
  virtual std::string classname() const = 0;
};

struct Scene {
  struct Entry {
    std::type_index sceneclass;
    std::unique_ptr<SceneBase> scene;
  };

  static std::vector<Entry> scenelist;
  static int currentscene;
  static bool hasseperaterenderfunction;

  // Creates the game's scene and makes it current.
  static void init();
  static void checkforrenderfunction();
  static void update();
  static void render();
  static void callscenemethod(SceneBase* scene, const std::string& method);

  template <class T>
  static int findscene() {
    for (std::size_t i = 0; i < scenelist.size(); ++i)
      if (scenelist[i].sceneclass == std::type_index(typeid(T))) return static_cast<int>(i);
    scenelist.push_back({std::type_index(typeid(T)), std::make_unique<T>()});
    return static_cast<int>(scenelist.size()) - 1;
  }
  template <class T>
  static SceneBase* change() {
    currentscene = findscene<T>();
    callscenemethod(current(), "reset");
    checkforrenderfunction();
    return current();
  }
  template <class T>
  static SceneBase* get() {
    return scenelist[static_cast<std::size_t>(findscene<T>())].scene.get();
  }
  template <class T>
  static std::string name() {
    return get<T>()->classname();
  }
  static SceneBase* getcurrentsceneclass() { return current(); }

 private:
  static SceneBase* current();
};

}  // namespace vantor
