/*
 * Keeps at most one object per scene class, built when first asked for, and forwards update,
 * render and reset by name to the one at currentscene. init rebuilds the list with Main at index
 * 0, which ends the life of every scene handed out before.
 */
#include "vantor/Scene.h"

#include "Main.h"

namespace vantor {

std::vector<Scene::Entry> Scene::scenelist;
int Scene::currentscene = 0;
bool Scene::hasseperaterenderfunction = false;

void Scene::init() {
  scenelist.clear();
  currentscene = 0;
  scenelist.push_back({std::type_index(typeid(Main)), std::make_unique<Main>()});
  checkforrenderfunction();
}

SceneBase* Scene::current() {
  if (currentscene < 0 || currentscene >= static_cast<int>(scenelist.size())) return nullptr;
  return scenelist[static_cast<std::size_t>(currentscene)].scene.get();
}

// Caches the current scene's answer, so it has to run again after each change of currentscene.
void Scene::checkforrenderfunction() {
  auto* scene = current();
  hasseperaterenderfunction = scene && scene->hasrender();
}

void Scene::update() { callscenemethod(current(), "update"); }
void Scene::render() { callscenemethod(current(), "render"); }

void Scene::callscenemethod(SceneBase*, const std::string& method) {
  // Every caller passes the current scene; the call always goes to it.
  auto* scene = current();
  if (!scene) return;
  if (method == "update" && scene->hasupdate()) scene->update();
  if (method == "render" && scene->hasrender()) scene->render();
  if (method == "reset" && scene->hasreset()) scene->reset();
}

}  // namespace vantor
