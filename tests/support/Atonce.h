#pragma once
// Objects that each start an X server, perhaps a window manager too, made all at once:
// each start-up only waits, and one after another the waits would add up.

#include <future>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace testsupport {

// What make gives for each case, made on threads of their own, in the cases' order.
template <typename Cases, typename Make>
auto makeatonce(const Cases& cases, Make make) {
  using Made = std::invoke_result_t<Make&, decltype(*std::begin(cases))>;
  std::vector<std::future<Made>> making;
  for (const auto& each : cases) making.push_back(std::async(std::launch::async, [&make, &each] { return make(each); }));
  std::vector<Made> made;
  for (auto& future : making) made.push_back(future.get());
  return made;
}

}  // namespace testsupport
