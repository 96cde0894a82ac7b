#pragma once
// A fresh entity pool with kinds registered the way start-up does it: appended to
// Obj.templates, then indexed by loadtemplates.

#include <memory>
#include <string>
#include <vector>

#include "corvane/Obj.h"
#include "vantor/Gfx.h"

namespace kindfixture {

// A kind that writes down every call, and what the record held when create began.
struct Recordingkind : corvane::Ent_generic {
  std::vector<std::string> calls;

  explicit Recordingkind(const std::string& kindname, std::int32_t drawframe = 0) {
    name = kindname;
    init_drawframe = drawframe;
  }

  void create(std::int32_t i, double x, double y, const std::string& p1, const std::string& p2,
              const std::string& p3) override {
    const config::Entclass& e = corvane::Obj::entities[static_cast<std::size_t>(i)];
    calls.push_back("create " + std::to_string(i) + " at " + vantor::floattostring(x) + "," +
                    vantor::floattostring(y) + " [" + p1 + "|" + p2 + "|" + p3 + "] rule " + e.rule + " type " +
                    e.type);
  }
  void update(std::int32_t i) override { calls.push_back("update " + std::to_string(i)); }
  void animate(std::int32_t i) override { calls.push_back("animate " + std::to_string(i)); }
};

// Empty pools and an empty registry; a test may build several floors in turn.
struct Freshpool {
  Freshpool() {
    vantor::Gfx::initgfx(384, 240);
    corvane::Obj::templates.clear();
    corvane::Obj::entindex.clear();
    corvane::Obj::numtemplate = 0;
    corvane::Obj::init();
  }
};

template <class Kind, class... Args>
Kind& registerkind(Args&&... args) {
  auto made = std::make_unique<Kind>(std::forward<Args>(args)...);
  Kind& kind = *made;
  corvane::Obj::templates.push_back(std::move(made));
  corvane::Obj::loadtemplates();
  return kind;
}

inline config::Entclass& ent(std::int32_t i) { return corvane::Obj::entities[static_cast<std::size_t>(i)]; }

}  // namespace kindfixture
