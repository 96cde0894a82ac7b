#include "Seam.h"

#include <cstddef>
#include <initializer_list>

namespace seamcheck {

namespace {

// The desktop backend's headers that carry SDL and X types.
constexpr std::string_view PRIVATEHEADERS[] = {"SdlState.h", "Xwindow.h"};
// The names through which code reaches emscripten: its functions and macros.
constexpr std::string_view EMSCRIPTENNAMES[] = {"emscripten_", "EMSCRIPTEN_", "EM_JS", "EM_ASM", "__EMSCRIPTEN__"};
// The backends' folders. Tests may drive X servers of their own, and the web's tests
// the web backend.
constexpr std::string_view DESKTOP = "src/platform/desktop/";
constexpr std::string_view WEB = "src/platform/web/";
constexpr std::string_view WEBTESTS = "tests/web/";
constexpr std::string_view INCLUDEDIRECTIVES[] = {"include", "include_next", "import"};
constexpr std::string_view HASINCLUDE[] = {"__has_include", "__has_include_next"};
constexpr std::string_view LITERALPREFIXES[] = {"L", "u", "U", "u8"};
// The files of src/ that may include the platform: the platform itself, the engine
// it serves and the shell's start-up, which opens the window and hands the platform
// the asset library.
constexpr std::string_view PLATFORMCLIENTS[] = {"src/platform/", "src/vantor/", "src/ApplicationMain.", "src/Main.",
                                                "src/DefaultAssetLibrary."};

bool identstart(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool identchar(char c) { return identstart(c) || (c >= '0' && c <= '9'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

template <std::size_t N>
bool oneof(std::string_view word, const std::string_view (&table)[N]) {
  for (auto entry : table)
    if (entry == word) return true;
  return false;
}

// Whether some part of a header name between slashes passes the test, which also
// hears whether the part is a folder or the file itself.
template <class Test>
bool anypart(std::string_view name, Test test) {
  std::size_t start = 0;
  while (true) {
    std::size_t slash = name.find_first_of("/\\", start);
    bool folder = slash != std::string_view::npos;
    if (test(name.substr(start, folder ? slash - start : std::string_view::npos), folder)) return true;
    if (!folder) return false;
    start = slash + 1;
  }
}

// Whether a header name reaches SDL: one of its path parts is an SDL folder or
// header ("SDL2/", "SDL.h", "SDL_mixer.h"), or it is a private platform header.
bool sdlheader(std::string_view name) {
  return anypart(name, [](std::string_view part, bool) { return part.starts_with("SDL") || oneof(part, PRIVATEHEADERS); });
}

bool xheader(std::string_view name) {
  return anypart(name, [](std::string_view part, bool folder) { return folder && part == "X11"; });
}

bool emscriptenheader(std::string_view name) {
  return anypart(name, [](std::string_view part, bool) { return part.starts_with("emscripten"); });
}

bool emscriptenname(std::string_view name) {
  for (auto start : EMSCRIPTENNAMES)
    if (name.starts_with(start)) return true;
  return false;
}

// Whether a header name lies in a platform folder, however the path reaches it
// ("platform/Platform.h", "../platform/Assets.h").
bool platformheader(std::string_view name) {
  return anypart(name, [](std::string_view part, bool folder) { return folder && part == "platform"; });
}

// Whether a header name lies in a folder of that name inside a platform folder
// ("platform/desktop/Xerrors.h").
bool backendheader(std::string_view name, std::string_view backend) {
  bool inplatform = false, found = false;
  anypart(name, [&](std::string_view part, bool folder) {
    found = folder && inplatform && part == backend;
    inplatform = folder && part == "platform";
    return found;
  });
  return found;
}

bool abovetheengine(std::string_view path) {
  if (!path.starts_with("src/")) return false;
  for (auto client : PLATFORMCLIENTS)
    if (path.starts_with(client)) return false;
  return true;
}

// What a file may reach, by where it lies.
struct Reach {
  bool sdl;             // SDL and the desktop backend's own headers
  bool x;               // X's headers
  bool emscripten;      // emscripten, and the web backend's own headers
  bool desktopheaders;  // the desktop backend's headers, such as platform/desktop/Xerrors.h
  bool engineseam;      // the file lies above the engine
};

Reach reachof(std::string_view path) {
  const bool desktop = path.starts_with(DESKTOP);
  const bool web = path.starts_with(WEB) || path.starts_with(WEBTESTS);
  return {desktop, desktop || path.starts_with("tests/"), web, desktop || !path.starts_with("src/"),
          abovetheengine(path)};
}

class Scanner {
 public:
  Scanner(std::string_view path, std::string_view source) : s(source), reach(reachof(path)) {}

  std::vector<Breach> run() {
    while (pos < s.size()) step();
    return found;
  }

 private:
  char at(std::size_t i) const { return i < s.size() ? s[i] : '\0'; }

  void advance() {
    if (s[pos] == '\n') {
      ++line;
      linestart = true;
    }
    ++pos;
  }

  void step() {
    char c = s[pos];
    if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') return advance();
    bool directive = linestart && c == '#';
    linestart = false;
    if (c == '/' && at(pos + 1) == '/') return skipuntil("\n");
    if (c == '/' && at(pos + 1) == '*') {
      pos += 2;
      return skipuntil("*/", true);
    }
    if (directive) return readdirective();
    if (c == '"' || c == '\'') return skipliteral(c);
    if (digit(c) || (c == '.' && digit(at(pos + 1)))) return skipnumber();
    if (identstart(c)) return readidentifier();
    ++pos;
  }

  // Moves past the end marker (or to the end of the text); the newline ending a
  // line comment stays to be read.
  void skipuntil(std::string_view end, bool consume = false) {
    while (pos < s.size() && s.substr(pos, end.size()) != end) advance();
    if (consume && pos < s.size()) pos += end.size();
  }

  // A string or character literal; an unterminated one ends with its line.
  void skipliteral(char quote) {
    ++pos;
    while (pos < s.size() && s[pos] != quote && s[pos] != '\n') {
      if (s[pos] == '\\') ++pos;
      if (pos < s.size()) advance();
    }
    if (pos < s.size() && s[pos] == quote) ++pos;
  }

  // R"delimiter( ... )delimiter", which may span lines.
  void skiprawliteral() {
    std::size_t open = s.find('(', pos);
    if (open == std::string_view::npos) {
      pos = s.size();
      return;
    }
    std::string end = ")";
    end += s.substr(pos + 1, open - pos - 1);
    end += '"';
    pos = open + 1;
    skipuntil(end, true);
  }

  // A preprocessing number, digit separators and exponent signs included.
  void skipnumber() {
    while (pos < s.size()) {
      char c = s[pos];
      bool sign = (c == '+' || c == '-') && std::string_view("eEpP").find(at(pos - 1)) != std::string_view::npos;
      if (!identchar(c) && c != '.' && c != '\'' && !sign) break;
      ++pos;
    }
  }

  std::string_view word() {
    std::size_t start = pos;
    while (pos < s.size() && identchar(s[pos])) ++pos;
    return s.substr(start, pos - start);
  }

  void skipblanks() {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  }

  void readidentifier() {
    std::string_view name = word();
    char next = at(pos);
    bool raw = name.ends_with('R') && next == '"';
    std::string_view prefix = raw ? name.substr(0, name.size() - 1) : name;
    if ((next == '"' || next == '\'') && (prefix.empty() || oneof(prefix, LITERALPREFIXES)))
      return raw ? skiprawliteral() : skipliteral(next);
    if (name.starts_with("SDL_") && !reach.sdl) report(Seam::Sdl, {"names ", name});
    if (emscriptenname(name) && !reach.emscripten) report(Seam::Web, {"names ", name});
    if (oneof(name, HASINCLUDE)) {
      skipblanks();
      if (at(pos) == '(') ++pos;
      skipblanks();
      readheadername();
    }
  }

  void readdirective() {
    ++pos;
    skipblanks();
    if (oneof(word(), INCLUDEDIRECTIVES)) {
      skipblanks();
      readheadername();
    }
  }

  // <name> or "name"; anything else (a macro) is left to the identifier rule.
  void readheadername() {
    char open = at(pos);
    if (open != '<' && open != '"') return;
    char close = open == '<' ? '>' : '"';
    std::size_t end = s.find_first_of(std::string{close, '\n'}, pos + 1);
    if (end == std::string_view::npos) end = s.size();
    std::string_view name = s.substr(pos + 1, end - pos - 1);
    std::string_view opened{&s[pos], 1}, closed{close == '>' ? ">" : "\""};
    const bool desktopheader = sdlheader(name) || backendheader(name, "desktop");
    if ((sdlheader(name) && !reach.sdl) || (xheader(name) && !reach.x) || (desktopheader && !reach.desktopheaders))
      report(Seam::Sdl, {"includes ", opened, name, closed});
    else if ((emscriptenheader(name) || backendheader(name, "web")) && !reach.emscripten)
      report(Seam::Web, {"includes ", opened, name, closed});
    else if (reach.engineseam && platformheader(name))
      report(Seam::Engine, {"includes ", opened, name, closed});
    pos = end < s.size() && s[end] == close ? end + 1 : end;
  }

  void report(Seam seam, std::initializer_list<std::string_view> pieces) {
    std::string what;
    for (auto piece : pieces) what += piece;
    found.push_back({line, std::move(what), seam});
  }

  std::string_view s;
  std::size_t pos = 0;
  std::int32_t line = 1;
  bool linestart = true;
  Reach reach;
  std::vector<Breach> found;
};

}  // namespace

std::vector<Breach> breaches(std::string_view path, std::string_view source) { return Scanner(path, source).run(); }

std::string_view meaning(Seam seam) {
  constexpr std::string_view MEANINGS[] = {"outside the desktop backend (src/platform/desktop/)",
                                           "outside the web backend (src/platform/web/)",
                                           "above the engine, which alone reaches the platform (src/vantor/)"};
  return MEANINGS[static_cast<std::size_t>(seam)];
}

}  // namespace seamcheck
