#pragma once
// Named local stores of key-value pairs that outlive the process, in one format on
// both platforms (platform/Saveformat.h). On the desktop each store is one file under
// the user's data folder ($XDG_DATA_HOME, else ~/.local/share); in the browser a key of
// its local storage ("quandrel/<name>.json"). A store is replaced whole on every write
// so that a crash mid-write never leaves half a save. On the desktop, writers take
// turns: processes writing into one store at once each keep what the others wrote,
// and a writer killed mid-write leaves a temporary file that the next write removes.
// Only a regular file at the store's path is a store; anything else there (a folder, a
// fifo) is never waited on, read or replaced.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform::savestore {

using Value = std::variant<bool, std::int32_t, double, std::string>;
using Entries = std::map<std::string, Value>;

// The file (in the browser, the key) that keeps the named store. No value when the
// user's data folder is unknown, or the name is empty or holds anything but letters,
// digits, '-', '_' and '.' (a name must not reach outside the folder), or is "." or
// "..".
std::optional<std::string> filefor(const std::string& name);

// The stored pairs; a store never written, or whose file cannot be read, is empty.
Entries read(const std::string& name);
// Replaces the store's file with these pairs; false when that fails.
bool write(const std::string& name, const Entries& entries);
// Sets these pairs over the store as its file holds it now, keeping the others, and
// gives all the pairs written; no value when that fails.
std::optional<Entries> update(const std::string& name, const Entries& changes);
// Removes the store's file; true when no file remains.
bool erase(const std::string& name);

// Tests: called by every write while it holds the lock, once its temporary file is
// written and before that replaces the store, so that a test can stop a writer
// there. An empty function removes it.
void setpausebeforereplace(std::function<void()> pause);

}  // namespace platform::savestore
