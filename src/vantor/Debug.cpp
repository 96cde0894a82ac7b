/*
 * Keeps a short list of messages for the screen and passes each new message key to the trace
 * output once, up to a limit. log and logkind build the key and go through logtext; test
 * overwrites the oldest line instead. showlog draws the list, and does nothing until something has
 * been logged or tested.
 */
#include "vantor/Debug.h"

#include "vantor/Col.h"
#include "vantor/Text.h"

namespace vantor {

std::vector<std::string> Debug::debuglog;
bool Debug::showtest = false;
std::unordered_set<std::string> Debug::traced;

void Debug::logtext(const std::string& text, const std::string& tracekey, std::source_location where) {
  if (!traced.contains(tracekey)) {
    if (traced.size() < MAXTRACED) {
      traced.insert(tracekey);
      trace(text, where);
    } else if (traced.insert("full").second) {  // apart from the "text:" and "kind:" keys: said once
      trace("warning: Debug has written out " + std::to_string(MAXTRACED) +
                " different messages, as many as it remembers; new ones from now on are shown on screen only.",
            where);
    }
  }
  debuglog.push_back(text);
  showtest = true;
  // Each call adds one line, so removing one is enough to hold the limit.
  if (static_cast<int>(debuglog.size()) > MAXLINES) debuglog.erase(debuglog.begin());
}

void Debug::clearlog() { debuglog.clear(); }

void Debug::testtext(const std::string& text) {
  if (debuglog.empty()) debuglog.emplace_back();
  debuglog.front() = text;
  showtest = true;
}

void Debug::showlog() {
  if (!showtest || debuglog.empty()) return;
  int n = static_cast<int>(debuglog.size());
  for (int i = 0; i < n; ++i) {
    // A copy: drawing may log (a font that cannot load), which moves the entries.
    const std::string line = debuglog[static_cast<std::size_t>(i)];
    // The newest line is on top: with three lines of height 10, y runs 26, 14, 2.
    int y = toint((Text::height(line) + 2) * (n - 1 - i) + 2);
    // Nine black copies behind the white text give it a one-pixel outline.
    for (int dy = -1; dy <= 1; ++dy)
      for (int x = 1; x <= 3; ++x) Text::display(x, y + dy, line, Col::rgb(0, 0, 0));
    Text::display(2, y, line, Col::rgb(255, 255, 255));
  }
}

}  // namespace vantor
