// Feeds any bytes to the dialogue-script reader as a script file. Loading hands on
// every non-empty line of the file, in order and unchanged but for the carriage
// return before a line feed; the tokenizer then takes each line, as a command and as
// speech text, and no word it counts holds a blank or a separator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Fuzzsupport.h"
#include "corvane/Fileaccess.h"
#include "gamecontrol/Script.h"

using fuzzsupport::require;
using gamecontrol::Script;

namespace {

constexpr const char* NAME = "fuzz";

// The lines a reader of text files must deliver: split at line feeds, one carriage
// return dropped before each, empty lines left out.
std::vector<std::string> nonemptylines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

void checkcommand(const std::string& line) {
  Script::parsetext = false;
  Script::tokenize(line);
  require(Script::numwords >= 0 && static_cast<std::size_t>(Script::numwords) <= line.size());
  for (std::int32_t n = 0; n < Script::numwords; ++n)
    require(Script::words[n].find_first_of(" (),") == std::string::npos);
  require(!Script::parsetext);
}

void checkspeech(const std::string& line) {
  Script::parsetext = true;
  Script::tokenize(line);
  const bool closes = line.front() == '}';
  require(Script::words[0] == (closes ? "endsay" : line));
  require(Script::parsetext != closes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Script::init();
  corvane::Fileaccess::folderoffset = fuzzsupport::scratch().string() + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzsupport::text(data, size);
  fuzzsupport::writefile(std::string("scripts/") + NAME + ".txt", text);
  Script::load(NAME);

  const std::vector<std::string> lines = nonemptylines(text);
  require(Script::running && Script::position == 0);
  require(Script::scriptlength == static_cast<std::int32_t>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& loaded = Script::commands[static_cast<std::int32_t>(i)];
    require(loaded == lines[i]);
    checkcommand(loaded);
    checkspeech(loaded);
  }
  return 0;
}
