#pragma once
// Module fields as a fresh process has them, each under its name: keep() copies
// each field's value when it is called, restore() writes the copies back. Taken
// before the first test runs, it puts every kept field back to its start-up value
// without a second copy of the start values. The same list copies every field at
// any moment (take) and names the fields in which two such copies differ, so a
// test can compare the whole state of the modules. Fields that are emptied, or that
// a module's own reset puts back, are listed by name too, uncopied and uncompared,
// so that the list names every field it restores.

#include <algorithm>
#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Keeps the fields under the names they are written with.
#define KEEPFIELDS(fresh, ...) (fresh).keep(#__VA_ARGS__, __VA_ARGS__)
// Empties the fields, under the names they are written with.
#define EMPTYFIELDS(fresh, ...) (fresh).empty(#__VA_ARGS__, __VA_ARGS__)

namespace testsupport {

// How two values of a type that has no operator== are told apart: a specialisation
// per type, beside the fields that need it, with a static same(a, b).
template <class T>
struct Sameness;

namespace sameness {

template <class T>
struct isfunction : std::false_type {};
template <class R, class... A>
struct isfunction<std::function<R(A...)>> : std::true_type {};
template <class T>
struct isoptional : std::false_type {};
template <class T>
struct isoptional<std::optional<T>> : std::true_type {};
template <class T>
struct ispair : std::false_type {};
template <class A, class B>
struct ispair<std::pair<A, B>> : std::true_type {};

template <class T>
constexpr bool adapted = requires(const T& a) {
  Sameness<T>::same(a, a);
};

// Whether values of the type can be told apart at all.
template <class T>
constexpr bool comparable() {
  if constexpr (adapted<T> || isfunction<T>::value || std::is_same_v<T, std::string>)
    return true;
  else if constexpr (isoptional<T>::value)
    return comparable<typename T::value_type>();
  else if constexpr (ispair<T>::value)
    return comparable<std::remove_const_t<typename T::first_type>>() && comparable<typename T::second_type>();
  else if constexpr (std::ranges::range<const T>)
    return comparable<std::remove_cvref_t<std::ranges::range_reference_t<const T>>>();
  else
    return std::equality_comparable<T>;
}

template <class T>
bool same(const T& a, const T& b) {
  if constexpr (adapted<T>) {
    return Sameness<T>::same(a, b);
  } else if constexpr (isfunction<T>::value) {
    // Functions cannot be compared; the same kind of callable stands for the same.
    return static_cast<bool>(a) == static_cast<bool>(b) && a.target_type() == b.target_type();
  } else if constexpr (isoptional<T>::value) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
  } else if constexpr (ispair<T>::value) {
    return same(a.first, b.first) && same(a.second, b.second);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return a == b;
  } else if constexpr (std::ranges::range<const T>) {
    // std::equal, as the web build's standard library (libc++ 13) lacks std::ranges::equal.
    return std::equal(std::ranges::begin(a), std::ranges::end(a), std::ranges::begin(b), std::ranges::end(b),
                      [](const auto& x, const auto& y) { return same(x, y); });
  } else {
    return a == b;
  }
}

}  // namespace sameness

class Freshstate {
 public:
  // Every kept field's value at one moment, in the order kept.
  using Copy = std::vector<std::any>;

  // `names` lists the fields as written, separated by commas.
  template <class... Fields>
  void keep(std::string_view names, Fields&... fields) {
    std::vector<std::string> each = named(names, sizeof...(Fields));
    std::size_t k = 0;
    (remember(std::move(each.at(k++)), fields), ...);
  }
  // Fields that own what they hold cannot be copied; they start empty, and a copy
  // from take() holds nothing of them.
  template <class... Fields>
  void empty(std::string_view names, Fields&... fields) {
    for (std::string& name : named(names, sizeof...(Fields))) uncopied(std::move(name));
    (restorers.push_back([&fields] { fields = Fields{}; }), ...);
  }
  // A module that resets itself, with the names of the fields its reset puts back;
  // a copy from take() holds nothing of them.
  void also(std::vector<std::string> names, std::function<void()> reset) {
    for (std::string& name : names) uncopied(std::move(name));
    restorers.push_back(std::move(reset));
  }
  void restore() const {
    put(fresh);
    for (const auto& restorer : restorers) restorer();
  }

  // Writes a copy from take() back.
  void put(const Copy& copy) const {
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k].put) fields[k].put(copy.at(k));
  }
  Copy take() const {
    Copy copy;
    for (const Field& field : fields) copy.push_back(field.take ? field.take() : std::any());
    return copy;
  }
  // The names of the fields whose values differ between two copies.
  std::vector<std::string> differences(const Copy& a, const Copy& b) const {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k].same && !fields[k].same(a.at(k), b.at(k))) out.push_back(fields[k].name);
    return out;
  }
  // The field's value in a copy from take(); none for a name not kept here.
  const std::any* value(const Copy& copy, std::string_view name) const {
    for (std::size_t k = 0; k < fields.size(); ++k)
      if (fields[k].name == name) return &copy.at(k);
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Field& field : fields) out.push_back(field.name);
    return out;
  }
  // Fields that are never told apart: of a type that cannot be compared, emptied,
  // or put back by their module's own reset.
  std::vector<std::string> uncompared() const {
    std::vector<std::string> out;
    for (const Field& field : fields)
      if (!field.same) out.push_back(field.name);
    return out;
  }

 private:
  struct Field {
    std::string name;
    std::function<std::any()> take;  // none, with put: not copied
    std::function<void(const std::any&)> put;
    std::function<bool(const std::any&, const std::any&)> same;  // none: never told apart
  };

  static std::vector<std::string> named(std::string_view names, std::size_t count) {
    std::vector<std::string> each = splitnames(names);
    if (each.size() != count) throw std::logic_error("a field without its name: " + std::string(names));
    return each;
  }

  // A field is named by its module and its own name: "Game::cash", whatever
  // namespace it was written with.
  static std::vector<std::string> splitnames(std::string_view names) {
    std::vector<std::string> out;
    while (!names.empty()) {
      const std::size_t comma = names.find(',');
      std::string_view name = names.substr(0, comma);
      names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      const std::size_t field = name.rfind("::");
      const std::size_t module = field == std::string_view::npos ? field : name.rfind("::", field - 1);
      if (module != std::string_view::npos) name.remove_prefix(module + 2);
      out.emplace_back(name);
    }
    return out;
  }

  void uncopied(std::string name) {
    fields.push_back({std::move(name), {}, {}, {}});
    fresh.emplace_back();
  }

  template <class T>
  void remember(std::string name, T& field) {
    Field kept{std::move(name),
               [&field] { return std::any(field); },
               [&field](const std::any& value) { field = std::any_cast<const T&>(value); },
               {}};
    if constexpr (sameness::comparable<T>())
      kept.same = [](const std::any& a, const std::any& b) {
        return sameness::same(std::any_cast<const T&>(a), std::any_cast<const T&>(b));
      };
    fields.push_back(std::move(kept));
    fresh.push_back(std::any(field));
  }

  std::vector<Field> fields;
  Copy fresh;
  std::vector<std::function<void()>> restorers;
};

}  // namespace testsupport
