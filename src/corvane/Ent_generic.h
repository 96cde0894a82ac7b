#pragma once
// The base of every entity kind. A kind is one behaviour object shared by all the
// entities of that kind; its operations take the entity's pool index, never the
// record, and hold no per-entity state. The base versions do nothing and answer
// false, so a kind overrides only what it needs.
//
// A kind also lists the values each of the three creation parameters may take,
// with the glyph a placement of that value shows, for level editing.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace corvane {

struct Initentclass;

class Ent_generic {
 public:
  std::string name;
  std::int32_t init_drawframe = 0;
  vantor::Growable<std::string> para1, para2, para3;
  std::string para1_name, para2_name, para3_name;
  vantor::Growable<std::int32_t> para1_drawframe, para2_drawframe, para3_drawframe;

  Ent_generic() = default;
  virtual ~Ent_generic() = default;
  Ent_generic(const Ent_generic&) = delete;
  Ent_generic& operator=(const Ent_generic&) = delete;

  virtual void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
                      const std::string& para3);
  virtual void insight(std::int32_t i);
  virtual void dealert(std::int32_t i);
  virtual void alert(std::int32_t i);
  virtual void stun(std::int32_t i, std::int32_t turns);
  virtual void kill(std::int32_t i);
  virtual void setupcollision(std::int32_t i);
  virtual void update(std::int32_t i);
  virtual void animate(std::int32_t i);
  virtual void drawentity(std::int32_t i);
  virtual void drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  virtual void collision(std::int32_t i, std::int32_t j);
  // A draw frame of -1 means the kind's init_drawframe.
  virtual void addpara1(const std::string& value, std::int32_t drawframe = -1);
  virtual void addpara2(const std::string& value, std::int32_t drawframe = -1);
  virtual void addpara3(const std::string& value, std::int32_t drawframe = -1);
  // Records in placement p which listed value its parameter holds; the last
  // matching position wins, and no match, or a p outside the placement pool, leaves
  // every placement alone.
  virtual void setpara1selection(std::int32_t p);
  virtual void setpara2selection(std::int32_t p);
  virtual void setpara3selection(std::int32_t p);
  virtual bool getinsights_thisframe(std::int32_t i);
  virtual void setinsights_thisframe(std::int32_t i);
  virtual bool getalerted_thisframe(std::int32_t i);
  virtual void setalerted_thisframe(std::int32_t i);

 protected:
  // Entity i's collision box becomes the one map cell it stands in.
  static void boxonecell(std::int32_t i);

 private:
  void addpara(vantor::Growable<std::string>& values, vantor::Growable<std::int32_t>& drawframes,
               const std::string& value, std::int32_t drawframe);
  static void setselection(const vantor::Growable<std::string>& values, const std::string& listed,
                           std::int32_t& selection);
};

}  // namespace corvane
