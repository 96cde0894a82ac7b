// The reset point against the game library's own symbol table, listed by the build:
// every static field the library defines is kept or set aside by its exact name, and
// every name the reset point gives is a field the library has.

#include "support/Reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Symbol {
  std::string name;
  std::string section;
};

// Data of the compiler, the sanitizers and the libraries, not the game's; clang
// names the sanitizers' source locations and type descriptions "__unnamed_<n>".
constexpr std::string_view NOTTHEGAMES[] = {
    "guard variable for ", "vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ", "construction vtable for ",
    "DW.ref.", "__asan", "__odr_asan", "__sancov", "__unnamed_", "_GLOBAL__", "std::", "__gnu_cxx::", "nlohmann::",
};
// Sections that are read only once the program is loaded: constants.
constexpr std::string_view READONLY[] = {".rodata", ".data.rel.ro"};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

// The lines of nm's System V format: name | value | class | type | size | line | section.
std::vector<Symbol> librarydata() {
  std::ifstream file(QUANDREL_GAME_FIELDS);
  std::vector<Symbol> out;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string_view> columns;
    std::string_view rest = line;
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
      columns.push_back(rest.substr(0, bar));
    columns.push_back(rest);
    if (columns.size() == 7) out.push_back({trimmed(columns[0]), trimmed(columns[6])});
  }
  return out;
}

bool startswithany(std::string_view text, std::span<const std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [text](std::string_view p) { return text.starts_with(p); });
}
bool thegames(const Symbol& s) { return !startswithany(s.name, NOTTHEGAMES); }
bool writable(const Symbol& s) { return !startswithany(s.section, READONLY); }

// A field by the name the reset point gives it: "corvane::Astar::openedin" is
// "Astar::openedin"; a static inside a function or an unnamed namespace keeps its
// whole name, without the function's parameters or the library's ABI tags:
// "vantor::Fontlibrary::defaultpath()::reported".
std::string fieldname(std::string_view symbol) {
  constexpr std::string_view UNNAMED = "(anonymous namespace)", ABITAG = "[abi:cxx11]";
  std::string name;
  for (std::size_t i = 0; i < symbol.size();) {
    if (symbol.substr(i).starts_with(UNNAMED)) {
      name += UNNAMED;
      i += UNNAMED.size();
    } else if (symbol.substr(i).starts_with(ABITAG)) {
      i += ABITAG.size();
    } else if (symbol[i] == '(') {
      int depth = 0;
      do depth += symbol[i] == '(' ? 1 : symbol[i] == ')' ? -1 : 0;
      while (depth > 0 && ++i < symbol.size());
      name += "()";
      ++i;
    } else {
      name += symbol[i++];
    }
  }
  if (name.find(UNNAMED) != std::string::npos || name.find("()::") != std::string::npos) return name;
  const std::size_t field = name.rfind("::");
  const std::size_t module = field == std::string::npos || field == 0 ? std::string::npos : name.rfind("::", field - 1);
  return module == std::string::npos ? name : name.substr(module + 2);
}

TEST(Reset, NamesAFieldByItsModuleOrAHiddenStaticByItsWholeName) {
  const std::pair<const char*, const char*> cases[] = {
      {"corvane::Astar::openedin", "Astar::openedin"},
      {"Render::texty", "Render::texty"},
      {"vantor::Text::fontfileindex[abi:cxx11]", "Text::fontfileindex"},
      {"vantor::Fontlibrary::defaultpath[abi:cxx11]()::reported", "vantor::Fontlibrary::defaultpath()::reported"},
      {"corvane::Obj::kind(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > "
       "const&)::nokind",
       "corvane::Obj::kind()::nokind"},
      {"gamecontrol::(anonymous namespace)::WAVES", "gamecontrol::(anonymous namespace)::WAVES"},
      {"(anonymous namespace)::handlers()::table", "(anonymous namespace)::handlers()::table"},
  };
  for (const auto& [symbol, name] : cases) EXPECT_EQ(fieldname(symbol), name) << symbol;
}

TEST(Reset, KeepsOrSetsAsideEveryStaticFieldOfTheGameByItsExactName) {
  std::map<std::string, std::string> fields;  // by name, the symbol
  // Constants as well: whether the compiler can place one in read-only memory
  // depends on the build.
  std::set<std::string> data;
  for (const Symbol& s : librarydata()) {
    if (!thegames(s)) continue;
    data.insert(fieldname(s.name));
    if (!writable(s)) continue;
    const auto [it, added] = fields.emplace(fieldname(s.name), s.name);
    EXPECT_TRUE(added || it->second == s.name)
        << "two fields named " << it->first << ": " << it->second << " and " << s.name;
  }
  ASSERT_TRUE(fields.contains("Game::cash")) << "no list of the game library's data at " << QUANDREL_GAME_FIELDS;

  std::multiset<std::string> known;
  for (const testsupport::Freshstate* list : testsupport::keptfields())
    for (const std::string& name : list->names()) known.insert(name);
  for (const testsupport::Setaside& s : testsupport::setaside()) known.insert(s.field);

  for (const auto& [name, symbol] : fields)
    EXPECT_TRUE(known.contains(name)) << name << " is neither kept nor set aside by the reset point (" << symbol << ")";
  for (const std::string& name : std::set<std::string>(known.begin(), known.end())) {
    EXPECT_TRUE(data.contains(name)) << name << " is kept or set aside, but the game library has no such field";
    EXPECT_EQ(known.count(name), 1u) << name << " is named more than once by the reset point";
  }
}

}  // namespace
