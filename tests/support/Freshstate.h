#pragma once
// Module fields as a fresh process has them: keep() copies each field's value when
// it is called, restore() writes the copies back. Taken before the first test
// runs, it puts every kept field back to its start-up value without a second copy
// of the start values.

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

class Freshstate {
 public:
  template <class... Fields>
  void keep(Fields&... fields) {
    (remember(fields), ...);
  }
  // Fields that own what they hold cannot be copied; they start empty.
  template <class... Fields>
  void empty(Fields&... fields) {
    (restorers.push_back([&fields] { fields = Fields{}; }), ...);
  }
  // A module that resets itself.
  void also(std::function<void()> reset) { restorers.push_back(std::move(reset)); }
  void restore() const {
    for (const auto& restorer : restorers) restorer();
  }

 private:
  template <class T>
  void remember(T& field) {
    restorers.push_back([&field, fresh = field] { field = fresh; });
  }
  std::vector<std::function<void()>> restorers;
};

}  // namespace testsupport
