#!/bin/sh
# Unpacks the source of a Debian package into a folder, for a build that compiles it
# (the browser's, for a library whose Debian package holds no source). The machine's
# own package sources are read as source lines in a private list, so the system's
# package lists and sources stay as they are.
# Usage: tools/debsource.sh <package> <folder>; the source ends up in <folder>/<package>.
set -eu
package=$1
folder=$2
apt=$folder/apt
rm -rf "$apt" "$folder/$package"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
: > "$apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >> "$apt/sources.list"
fi
for list in /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" >> "$apt/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] && sed 's/^Types:.*$/Types: deb-src/' "$sources" > "$apt/parts/$(basename "$sources")"
done
options="-o Dir::Etc::SourceList=$(realpath "$apt/sources.list") -o Dir::Etc::SourceParts=$(realpath "$apt/parts")
  -o Dir::State::Lists=$(realpath "$apt/lists") -o Dir::Cache=$(realpath "$apt/cache") -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get -q $options update
mkdir -p "$folder/unpack"
# shellcheck disable=SC2086
(cd "$folder/unpack" && apt-get -q $options source "$package")
# The unpacked tree is the one folder apt-get source made.
mv "$folder"/unpack/"$package"-*/ "$folder/$package"
rm -rf "$folder/unpack" "$apt"
