#!/bin/bash
# `make install` and `make uninstall`, run by the Makefile with every value in the
# environment, taken as written:
#   QUANDREL_FROM       the build folder to install from
#   QUANDREL_PREFIX     the prefix make's command line gave, or the default; empty is
#                       refused
#   QUANDREL_DESTDIR    the DESTDIR make's command line gave, put before the prefix as
#                       written, or empty
#   QUANDREL_ENVIRONMENT_PREFIX, QUANDREL_ENVIRONMENT_DESTDIR
#                       a PREFIX or DESTDIR that only the environment set: refused by
#                       both roads, as it may be left from other work
#   QUANDREL_COMPONENT  one component of the build's (game or icon), or empty for all
#                       (install only)
#   QUANDREL_STRIP      1 for a stripped program (install only)
#   QUANDREL_JOBS       how many jobs the build the install brings up to date takes
#   TMPDIR              where the install stages its files (default /tmp)
#   QUANDREL_INSTALL_PAUSE
#                       for the tests: the step at which the run stops, saying
#                       "Paused at <step>", until its sleep is ended
#   dist/install.sh install | uninstall
#
# The install stages, records, then places. CMake's own install rules write the files
# into a staging folder one component at a time (dist/stage.cmake), so what they strip
# or rewrite is done before anything is read, and each file's component is known. The
# record of every file (with its size, SHA-256 and component) and every folder the
# install makes is written, synced and renamed into place inside the destination
# before the first file is placed and before a folder it makes is seen there: where
# share/quandrel stands, the record first, then the folders; where it does not, the
# missing folders are built beside the highest of them under a name of the install's
# own and renamed into place with the record inside. Each file is copied beside its
# target under a name the record lists, then renamed over it; then the files the record
# lists of the components installed that this install no longer places go. Stopped at
# any instant, the destination holds only what the record lists and what is named as
# the install's unfinished work, which the next install or uninstall clears, as it does
# the staging folder of a run that was killed. A file no record lists with its content
# is never replaced, nor one the package manager lists as a package's removed. One
# install or uninstall at a time per destination (see lock), and none that another
# user could steer outside it (see trust).
#
# The record, share/quandrel/install-record below the destination, UTF-8, one
# tab-separated line each, every path relative to the destination:
#   file      <TAB> size <TAB> SHA-256 <TAB> a file the install placed, one line for
#                   each content it may hold
#   component <TAB> name <TAB> the component that placed a file
#   folder    <TAB> a folder the install made: "." for the destination, ".." and so on
#                   for the folders above it that it made
#   temp      <TAB> where a file is copied before it is renamed into place
# Earlier layouts kept the record in the build folder (install_records/*.txt,
# install_record*.txt); one for this destination joins this record and goes.

set -u -o pipefail
export LC_ALL=C
# No make the script starts sees the command line of the make that started it, nor
# does CMake's install see a DESTDIR of the environment's: the values are the above.
unset MAKEFLAGS MFLAGS MAKEOVERRIDES MAKELEVEL DESTDIR

readonly GAMEDIR=share/quandrel
readonly RECORDED=$GAMEDIR/install-record
readonly RECORDNEW=$GAMEDIR/.install-record.new
readonly LOCKED=$GAMEDIR/.install-lock
readonly HEADER="quandrel install record"
readonly STAGES=${TMPDIR:-/tmp}
readonly STAGENAME=quandrel-stage.
if [[ ${BASH_SOURCE[0]} == */* ]]; then readonly HERE=${BASH_SOURCE[0]%/*}; else readonly HERE=.; fi

from=${QUANDREL_FROM-}
prefix=${QUANDREL_PREFIX-}
destdir=${QUANDREL_DESTDIR-}
action=${1-}
# The destination once resolved (destination), none yet.
unset root

die() {
  printf '%s\n' "$*" >&2
  exit 1
}

# Runs a command that may take long, such as a wait for the lock, in the background,
# says the line given (if any) once it has started, and waits for it, with its status:
# bash takes a trapped signal at once in `wait`, but only once a foreground command
# ends, and one that arrives while the command starts never reaches the command. The
# command is killed as the script ends.
awaited=
await() {
  local saying=$1 status
  shift
  "$@" &
  awaited=$!
  [ -z "$saying" ] || printf '%s\n' "$saying"
  wait "$awaited"
  status=$?
  awaited=
  return $status
}

# A test stops the install at a named step to interrupt it there: the pause holds
# until the test ends its sleep, or the run.
pauseat() {
  [ "${QUANDREL_INSTALL_PAUSE-}" != "$1" ] || await "Paused at $1" sleep infinity
}

# A PREFIX or DESTDIR that only the environment sets names no destination, for the
# install and the uninstall alike: it may be left from other work, and an uninstall
# must act on no destination but the one its command names.
unnamed() {
  local words=
  [ -z "${QUANDREL_ENVIRONMENT_PREFIX-}" ] || words+=" PREFIX=$QUANDREL_ENVIRONMENT_PREFIX"
  [ -z "${QUANDREL_ENVIRONMENT_DESTDIR-}" ] || words+=" DESTDIR=$QUANDREL_ENVIRONMENT_DESTDIR"
  [ -z "$words" ] ||
    die "Refusing to $action: only the environment sets$words; name the destination on make's command line (make $action$words) or unset it"
}

# Why the install refuses a PREFIX or DESTDIR, or nothing, in the variable named: the
# characters a plain `cmake --install` could not carry, so that both roads take the
# same folders, and those the record cannot hold.
refusal() {
  local -n why=$1
  local text=$2 depth=0 i c
  why=
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if [ "$c" = '[' ]; then
      depth=$((depth + 1))
    elif [ "$c" = ']' ] && [ $depth -gt 0 ]; then
      depth=$((depth - 1))
    fi
  done
  if [[ $text == *';'* ]]; then
    why="holds a ';', where CMake would split the list of installed files"
  elif [ $depth -gt 0 ]; then
    why="holds a '[' without its ']', where CMake would join the installed files into one"
  elif [[ $text == *'\'* ]]; then
    why="holds a '\\', which CMake takes for a '/'"
  elif [[ $text =~ [[:cntrl:]] ]]; then
    why="holds a control character, which the install record cannot hold"
  elif [[ $text == *[$'\x80'-$'\xff']* ]] && ! printf '%s' "$text" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
    why="is not valid UTF-8, which the install record is written in"
  fi
}

# A path below the destination as the record may name it: relative, without "." or
# ".." or doubled separators. The folders above the destination are "..", "../..".
plain() { [[ /$1/ != *//* && /$1/ != */./* && /$1/ != */../* ]]; }
above() { [[ $1 =~ ^\.\.(/\.\.)*$ ]]; }

# Where a folder line lies, in the variable named: below the destination, or above
# it, counted up its resolved path.
folderpath() {
  local -n into=$1
  local rel=$2 climbed=$root
  if [ "$rel" = . ]; then
    into=${root:-/}
  elif above "$rel"; then
    while [ -n "$rel" ]; do
      climbed=${climbed%/*}
      rel=${rel#..}
      rel=${rel#/}
    done
    into=${climbed:-/}
  else
    into=$root/$rel
  fi
}

# The folder a path below the destination lies in, in the variable named.
folderof() {
  local -n into=$1
  if [[ $2 == */* ]]; then into=$root/${2%/*}; else into=${root:-/}; fi
}

# Where a file is copied before it is renamed over its target, in the variable named:
# beside it.
tempof() {
  local -n into=$1
  local rel=$2
  if [[ $rel == */* ]]; then
    into=${rel%/*}/.${rel##*/}.installing
  else
    into=.$rel.installing
  fi
}

# The size and SHA-256 of each regular file among the paths given below a folder, as
# the record holds them, into the array "measured" by path; a path that holds no file
# is left out. One pass of each tool for them all.
declare -A measured=()
measure() {
  local folder=$1 size name line
  shift
  measured=()
  [ $# -gt 0 ] && [ -d "$folder" ] || return 0
  local -A sizes=()
  while IFS=$'\t' read -r -d '' size name; do
    sizes[${name#./}]=$size
  done < <(cd -- "$folder" && find "${@/#/./}" -maxdepth 0 -type f -printf '%s\t%p\0' 2>/dev/null)
  [ ${#sizes[@]} -gt 0 ] || return 0
  while IFS= read -r -d '' line; do
    name=${line#*  }
    measured[$name]=${sizes[$name]}$'\t'${line%%  *}
  done < <(cd -- "$folder" && sha256sum -z -- "${!sizes[@]}" 2>/dev/null)
}

# When a process started, as the system counts it, in the variable named; empty when
# no such process runs. A killed run's parent may be gone too, and until the system
# reaps it the run lingers as a zombie, which runs no more.
startof() {
  local -n into=$1
  local line fields
  into=
  { read -r line <"/proc/$2/stat"; } 2>/dev/null || return 0
  read -r -a fields <<<"${line##*) }"
  [[ ${fields[0]-} == [ZX] ]] || into=${fields[19]-}
}

# The staging folders that killed runs left. Each is named by the process that made it
# and when that process started, so that one whose process no longer runs goes.
clearstages() {
  local folder tag started gone=()
  for folder in "$STAGES"/"$STAGENAME"*; do
    [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] || continue
    tag=${folder##*/"$STAGENAME"}
    [[ $tag =~ ^([0-9]+)-([0-9]+)\. ]] || continue
    startof started "${BASH_REMATCH[1]}"
    [ "$started" = "${BASH_REMATCH[2]}" ] || gone+=("$folder")
  done
  [ ${#gone[@]} -eq 0 ] || rm -rf -- "${gone[@]}" 2>/dev/null
}

# The record's entries: for each file every content it may hold, one a line, and its
# component; the temporary names; the folders made.
declare -A contents=() partof=() temps=() folders=()
# The records of earlier layouts read for this destination, which go once this
# destination's record holds their files.
earlier=()

# A file the record no longer lists.
forget() {
  unset 'contents[$1]' 'partof[$1]'
}

# Reads this destination's record, refusing it whole at a line it cannot trust.
readrecord() {
  local record=$1 kind a b c first=1
  local -A parts=()
  [ -r "$record" ] || die "Cannot $action: cannot read the install record $record"
  while IFS=$'\t' read -r kind a b c || [ -n "$kind" ]; do
    if [ $first = 1 ]; then
      [ "$kind" = "$HEADER" ] || die "Refusing to $action: $record is not an install record"
      first=0
      continue
    fi
    if [ "$kind" = file ] && [[ $a =~ ^[0-9]+$ && $b =~ ^[0-9a-f]{64}$ ]] && [ -n "$c" ] && plain "$c"; then
      contents[$c]+="$a"$'\t'"$b"$'\n'
    elif [ "$kind" = component ] && [[ $a =~ ^[A-Za-z0-9_.+-]+$ ]] && [ -n "$b" ] && [ -z "$c" ] && plain "$b"; then
      parts[$b]=$a
    elif [ "$kind" = temp ] && [ -z "$b" ] && [ -n "$a" ] && plain "$a"; then
      temps[$a]=1
    elif [ "$kind" = folder ] && [ -z "$b" ] && { [ "$a" = . ] || above "$a" || { [ -n "$a" ] && plain "$a"; }; }; then
      folders[$a]=1
    else
      die "Refusing to $action: $record has a line that is not an install record's: $kind${a:+	$a}${b:+	$b}${c:+	$c}"
    fi
  done <"$record"
  # A component and a temporary name are only ever those of a file the record lists.
  local rel temp file name
  for rel in "${!parts[@]}"; do
    [ -n "${contents[$rel]+set}" ] ||
      die "Refusing to $action: $record has a line that is not an install record's: component	${parts[$rel]}	$rel"
    partof[$rel]=${parts[$rel]}
  done
  for temp in "${!temps[@]}"; do
    name=${temp##*/}
    file=${name#.}
    file=${file%.installing}
    [[ $temp == */* ]] && file=${temp%/*}/$file
    [ "$name" = ".${file##*/}.installing" ] && [ -n "${contents[$file]+set}" ] ||
      die "Refusing to $action: $record has a line that is not an install record's: temp	$temp"
  done
}

# Reads a record an earlier layout left in the build folder when it names this
# destination: its files, and the folders they lie in below the game's own folder,
# which those uninstalls removed once empty.
readearlier() {
  local record=$1 kind a b c old_destdir='' old_prefix='' owned='' files=() line rel folder
  [ -r "$record" ] || die "Cannot $action: cannot read the earlier install record $record"
  while IFS=$'\t' read -r kind a b c || [ -n "$kind" ]; do
    case $kind in
      destdir) old_destdir=$a ;;
      prefix) old_prefix=$a ;;
      owned) owned=$a ;;
      file) files+=("$a"$'\t'"$b"$'\t'"$c") ;;
      *) die "Refusing to $action: $record has a line that is not an install record's: $kind" ;;
    esac
  done <"$record"
  [ -n "$old_prefix" ] && [ "$(realpath -m -- "$old_destdir$old_prefix")" = "$root" ] || return 0
  [ -n "$owned" ] && plain "$owned" || die "Refusing to $action: $record does not say plainly where the install went"
  for line in "${files[@]}"; do
    rel=${line#*$'\t'*$'\t'}
    rel=${rel#"${old_prefix%/}/"}
    plain "$rel" && [[ $rel != /* ]] || die "Refusing to $action: $record lists $rel, outside the install at $old_destdir$old_prefix"
    contents[$rel]+="${line%$'\t'*}"$'\n'
    folder=$rel
    while [[ $folder == */* ]]; do
      folder=${folder%/*}
      [[ $folder/ == "$owned"/* ]] && folders[$folder]=1
    done
  done
  echo "Reading the earlier install record $record: its files join $root/$RECORDED"
  earlier+=("$record")
}

readrecords() {
  [ -f "$root/$RECORDED" ] && readrecord "$root/$RECORDED"
  local record
  for record in "$from"/install_records/*.txt "$from"/install_record.txt "$from"/install_record_*.txt; do
    [ -f "$record" ] && readearlier "$record"
  done
  return 0
}

# Removes the earlier layouts' records once this destination's record holds their
# files, or lists none of them still there; the earlier note of the last install goes
# with the last of them.
dropearlier() {
  local record
  [ ${#earlier[@]} -gt 0 ] || return 0
  for record in "${earlier[@]}"; do
    rm -f -- "$record" 2>/dev/null || echo "Could not remove the earlier install record $record"
  done
  if [ -d "$from/install_records" ] && [ -z "$(find "$from/install_records" -name '*.txt' -print -quit)" ]; then
    rm -f -- "$from/install_records/last" 2>/dev/null && rmdir -- "$from/install_records" 2>/dev/null
  fi
  return 0
}

# The record as the entries now make it, sorted: by kind, then by path (a file's is
# its fourth field, the others' their second), into "recordtext".
recordtext=
composerecord() {
  local rel line lines=
  for rel in "${!folders[@]}"; do lines+=folder$'\t'$rel$'\n'; done
  for rel in "${!contents[@]}"; do
    while IFS= read -r line; do
      [ -z "$line" ] || lines+=file$'\t'$line$'\t'$rel$'\n'
    done <<<"${contents[$rel]}"
    [ -z "${partof[$rel]-}" ] || lines+=component$'\t'${partof[$rel]}$'\t'$rel$'\n'
  done
  for rel in "${!temps[@]}"; do lines+=temp$'\t'$rel$'\n'; done
  recordtext=$HEADER$'\n'
  [ -z "$lines" ] || recordtext+=$(sort -t $'\t' -k 1,1 -k 4 -k 2 <<<"${lines%$'\n'}")$'\n'
}

# Whether the record in place already says what the entries say.
recordsays() {
  local current=
  composerecord
  [ -f "$root/$RECORDED" ] || return 1
  IFS= read -r -d '' current <"$root/$RECORDED"
  [ "$current" = "$recordtext" ]
}

# Writes the record the entries make, whole: to a temporary name, synced with the
# folders given, renamed over the one before, and the rename synced. When any step
# fails (a full disk above all) the record before stays as it was. The temporary is
# made anew, never written through what stands there: in share/quandrel, which only
# root or this user can write (trust), nothing can take its place in between.
writerecord() {
  local record=$root/$RECORDED new=$root/$RECORDNEW
  composerecord
  { { [ ! -e "$new" ] && [ ! -L "$new" ]; } || rm -f -- "$new" 2>/dev/null; } &&
    { printf '%s' "$recordtext" >"$new"; } 2>/dev/null && sync -- "$new" "$@" 2>/dev/null &&
    mv -T -- "$new" "$record" 2>/dev/null &&
    sync -- "${record%/*}" 2>/dev/null && return 0
  rm -f -- "$new"
  return 1
}

# The lock: an flock, held until the script ends, on share/quandrel/.install-lock below
# the destination, a file that only the user who made it may open, in the folder that
# only those who may change the install can write, so that no other user can hold,
# replace or remove it, and the kernel lets it go with the run however the run ends.
# A run that cannot write that folder, and cannot open the file, changes nothing there
# and takes no lock: it writes nothing to take one. The file stays as long as the
# record does; a run that made it and wrote no record removes it as it ends, while it
# holds it.
#
# Where the destination has no share/quandrel yet, an install builds the folders it
# makes below the highest one missing, the top, inside a folder of its own beside the
# top, .<top>.quandrel-new, which holds the lock file from the start, and renames it
# over the top once its record is inside. A run that finds such a folder takes its
# lock: held, it waits; free, the folder is what a stopped install left, and it goes.
#
# A run that waits says so once. A lock taken on a file that another run removed or
# renamed meanwhile is taken again where the lock now is, and so is one taken in a
# folder of the run's own built just as another run put share/quandrel in place. The
# uninstall that removes the lock first renames the folders it lies in to such a
# folder of its own, so that the lock never leaves a folder of the install's in place
# behind it (removefolders). Once the lock is held, the destination is judged again.
lockfd=
madelock=
pending=
pendingtop=
waited=
lock() {
  local tries
  for ((tries = 0; tries < 20; tries++)); do
    if [ -d "$root/$GAMEDIR" ]; then
      lockat "$root/$LOCKED" && break
    else
      lockpending && break
    fi
  done
  [ $tries -lt 20 ] || die "Cannot $action: the lock of $root kept moving"
}

# Takes the lock on lockfd, waiting for it where another run holds it; false when the
# file at the path given is no longer the one locked.
holdlock() {
  if ! flock -n "$lockfd"; then
    local saying=
    [ -n "$waited" ] || saying="Waiting for another install or uninstall at $root to end"
    waited=1
    await "$saying" flock "$lockfd" || die "Cannot $action: cannot wait for the lock $1"
  fi
  [ "/proc/$$/fd/$lockfd" -ef "$1" ] && return 0
  exec {lockfd}<&-
  lockfd=
  return 1
}

# Makes the lock file given where it is missing, readable and writable by this user
# alone; true when this run made it.
makelock() {
  (umask 077 && set -C && : >"$1") 2>/dev/null
}

# The lock in the destination's share/quandrel.
lockat() {
  local file=$1 made=
  if [ -e "$file" ] && [ ! -f "$file" ]; then
    die "Cannot $action: $file is not the install's lock; remove it, then $action again"
  fi
  if ! { exec {lockfd}<"$file"; } 2>/dev/null; then
    if [ ! -w "${file%/*}" ]; then
      lockfd=
      return 0
    fi
    makelock "$file" && made=1
    { exec {lockfd}<"$file"; } 2>/dev/null || die "Cannot $action: cannot open the lock $file"
  fi
  holdlock "$file" || return 1
  [ -z "$made" ] || madelock=$file
}

# The lock of a destination without share/quandrel: the top's folder of its own,
# made by an install, cleared where a stopped one left it.
lockpending() {
  local top=$root/$GAMEDIR above folder file why made=
  while above=${top%/*} && [ -n "$above" ] && [ ! -e "$above" ] && [ ! -L "$above" ]; do top=$above; done
  above=${above:-/}
  if [ ! -d "$above" ]; then
    [ "$action" = uninstall ] && return 0
    die "Refusing to install: $above stands where the install makes a folder; remove or move it, then install again"
  fi
  folder=${above%/}/.${top##*/}.quandrel-new
  file=$root/$LOCKED
  file=$folder${file#"$top"}
  if [ -e "$folder" ] || [ -L "$folder" ]; then
    pauseat beside
    trust "$folder" "$file"
    if [ ! -d "$folder" ]; then
      # Put in place meanwhile by the run that built it: the lock is there now.
      [ -e "$folder" ] || [ -L "$folder" ] || return 1
      die "Cannot $action: $folder stands where the install builds its folders; it is no install's"
    fi
  elif [ "$action" = uninstall ]; then
    return 0
  else
    [ -w "$above" ] || die "Cannot install into $root: $above cannot be written; nothing was changed"
    # Made here, or what another put in its place is judged as found.
    if ! why=$(mkdir -- "$folder" 2>&1); then
      [ "${why##*: }" = "File exists" ] || die "Cannot install at $root: ${why##*: }; nothing was changed"
      return 1
    fi
  fi
  # Whoever finds no lock file makes it, and the folders it lies in: the install that
  # built the folder may have stopped before it made them. The folder goes only while
  # its lock is held.
  local levels=() level=${file%/*}
  if [ ! -d "$level" ]; then
    while [ "$level" != "$folder" ]; do
      levels=("$level" "${levels[@]}")
      level=${level%/*}
    done
    makefolders "${levels[@]}"
  fi
  ! makelock "$file" || made=1
  if ! { exec {lockfd}<"$file"; } 2>/dev/null; then
    lockfd=
    [ ! -e "$file" ] && [ ! -L "$file" ] || die "Cannot $action: cannot open the lock $file"
    return 1
  fi
  holdlock "$file" || return 1
  if [ "$action" = install ] && [ -n "$made" ] && [ ! -d "$root/$GAMEDIR" ]; then
    pending=$folder
    pendingtop=$top
    return 0
  fi
  # Held, yet not built by this install: what a stopped install left. Or built just
  # as another run put share/quandrel in place: the lock is there now.
  [ "$action" = install ] && [ -n "$made" ] || echo "Removing what a stopped install left: $folder"
  rm -rf -- "$folder"
  exec {lockfd}<&-
  lockfd=
  return 1
}

# Where a path below the destination lies until the folder built beside the top is
# renamed into place, in the variable named.
wherenow() {
  local -n into=$1
  if [ -n "$pending" ] && [[ $2 == "$pendingtop" || $2 == "$pendingtop"/* ]]; then
    into=$pending${2#"$pendingtop"}
  else
    into=$2
  fi
}

# What the script leaves behind on any exit: nothing of its stage, nor its unfinished
# folders, nor a lock file it made that no record goes with.
stage=
cleanup() {
  local gone=()
  [ -z "$awaited" ] || kill "$awaited" 2>/dev/null
  [ -z "$stage" ] || gone+=("$stage")
  [ -z "$pending" ] || gone+=("$pending")
  [ -z "$madelock" ] || [ -f "$root/$RECORDED" ] || gone+=("$madelock")
  [ ${#gone[@]} -eq 0 ] || rm -rf -- "${gone[@]}"
}
trap cleanup EXIT

interruptible() {
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

# The destination as the system resolves it now: the record is read and written, and
# the files placed and removed, below this one path. Every part of the path as written
# is judged, and every folder above the destination: another user who could write one
# could put their own folder in its place. Judged again once the lock is held, when
# it must still lead to the same folder.
destination() {
  local written=$destdir$prefix reached
  [ -n "$prefix" ] || die "Refusing to $action: PREFIX is empty; name the folder to $action below, such as PREFIX=/usr/local"
  [[ $written == /* ]] || written=$PWD/$written
  follow reached "" "$written"
  trust "" "$reached/$RECORDED" "$reached/$LOCKED" "$reached/$RECORDNEW" "$@"
  [ -z "${root+set}" ] || [ "$reached" = "$root" ] ||
    die "Cannot $action: $written led to ${root:-/} and now leads to ${reached:-/}; nothing was changed"
  root=$reached
}

# Follows a path below the folder given as the system resolves it, a part at a time,
# into the variable named ("" for /): each entry on the way joins "passing", to be
# judged once, a link before the path it leads along. What does not stand is followed
# as written. A link's target is read once for the run: one that passed is root's or
# this user's, in a folder no other user may change it in.
passing=()
declare -A seen=() targets=()
follow() {
  local -n into=$1
  local at=$2 rest=$3 part target links=0
  while [ -n "$rest" ]; do
    part=${rest%%/*}
    [[ $rest == */* ]] && rest=${rest#*/} || rest=
    case $part in
      '' | .) continue ;;
      ..) at=${at%/*} && continue ;;
    esac
    at=$at/$part
    [ -n "${seen[$at]+set}" ] || passing+=("$at")
    seen[$at]=1
    [ -L "$at" ] || continue
    target=${targets[$at]-}
    [ -n "$target" ] || target=$(readlink -- "$at") || continue
    targets[$at]=$target
    ((++links <= 40)) || die "Cannot $action: $at leads through too many links"
    [[ $target == /* ]] && at= || at=${at%/*}
    rest=$target/$rest
  done
  into=$at
}

# Refuses a run that another user could steer: the folder given ("" for /), and every
# entry on the way from it to each path given and to those followed already, must be
# root's or this user's, and writable by no other user but through its group (the
# administrator's choice, as /usr/local's group staff is) or a folder's sticky bit. An
# access list with a user or group that may write counts as every user's write. A link
# is judged by its owner, then along the path it leads. A folder that passes may still
# take entries another user adds (sticky or group), so nothing found standing where
# the run has not judged it is used: each folder the run makes, it makes with a plain
# mkdir (makefolders), and judges with any it found there, and once the lock is held
# it judges its whole way again (trustrecorded).
unchanged="nothing was changed"
trust() {
  local base=$1 path uid owner mode kind name word
  shift
  for path; do follow name "$base" "${path:${#base}}"; done
  while IFS=$'\t' read -r -d '' uid owner mode kind name; do
    mode=$((16#$mode))
    if [ "$uid" != 0 ] && [ "$uid" != "$EUID" ]; then
      word="is the user $owner's"
    elif [ "$kind" = "symbolic link" ] || { [ "$kind" = directory ] && ((mode & 01000)); }; then
      continue
    elif ((mode & 2)); then
      word="can be written by every user"
    elif ((mode & 020)) && [[ $(ls -ld -- "$name" 2>/dev/null) == ??????????+* ]]; then
      word="can be written by other users through its access list"
    else
      continue
    fi
    case $kind in directory) kind=folder ;; "symbolic link") kind='link' ;; *) kind='file' ;; esac
    die "Refusing to $action: the $kind $name $word; $unchanged"
  done < <(stat --printf='%u\t%U\t%f\t%F\t%n\0' -- "${base:-/}" "${passing[@]}" 2>/dev/null)
  passing=()
  seen=()
}

# Once the lock is held: the destination again (destination), the lock of the folder
# an install builds in, and each path the record names and those given below the
# destination.
trustrecorded() {
  local rel paths=() lockfile
  for rel in "${!contents[@]}" "${!temps[@]}" "$@"; do paths+=("$root/$rel"); done
  for rel in "${!folders[@]}"; do [ "$rel" = . ] || above "$rel" || paths+=("$root/$rel"); done
  wherenow lockfile "$root/$LOCKED"
  destination "${paths[@]}" "$lockfile"
}

# The first of the folders given (or, for one not made yet, the nearest above it that
# stands) that this run cannot write, in "unwritable"; empty when it can write them all.
unwritable=
findunwritable() {
  local path
  unwritable=
  for path in "$@"; do
    while [ ! -e "$path" ] && [ ! -L "$path" ]; do
      path=${path%/*}
      path=${path:-/}
    done
    if [ ! -w "$path" ]; then
      unwritable=$path
      return
    fi
  done
}

# The files among those given that the system's package manager lists as a package's,
# in the array "packaged" by path, each with the packages it names; none where there
# is no dpkg. One dpkg-query for them all, each path asked as it lies: dpkg-query reads
# one holding *, ?, [ or \ as a pattern, so those are escaped, and only an answer that
# names a path asked counts.
declare -A packaged=()
askpackages() {
  packaged=()
  [ $# -gt 0 ] && command -v dpkg-query >/dev/null || return 0
  local path pattern patterns=() answers line owners
  local -A asked=()
  for path in "$@"; do
    asked[$path]=1
    pattern=${path//\\/\\\\}
    pattern=${pattern//\*/\\*}
    pattern=${pattern//\?/\\?}
    pattern=${pattern//\[/\\[}
    patterns+=("$pattern")
  done
  answers=$(dpkg-query -S "${patterns[@]}" 2>/dev/null)
  [ $? -le 1 ] || die "Cannot $action: dpkg-query cannot say which of the files are a package's"
  while IFS= read -r line; do
    [[ $line == *': '* ]] || continue
    owners=${line%%: *}
    path=${line#*: }
    [[ $owners == 'diversion by '* || $owners == 'local diversion'* ]] && continue
    [ -z "${asked[$path]+set}" ] || packaged[$path]=$owners
  done <<<"$answers"
}

# Removes the files given, all at once; those it could not remove are left in the
# set "stayed", each named with why, and the run ends with a failure.
declare -A stayed=()
removeall() {
  local why file
  stayed=()
  [ $# -gt 0 ] || return 0
  why=$(rm -f -- "$@" 2>&1) && return 0
  why=${why%%$'\n'*}
  for file in "$@"; do
    if [ -e "$file" ] || [ -L "$file" ]; then
      echo "Cannot remove $file: ${why##*: }"
      stayed[$file]=1
      failed=1
    fi
  done
}
failed=0

# Removes the files the record lists among those given where each holds a content the
# install placed. One a package holds, changed or not, is left, named and dropped from
# the record, as is anything but a file, and one no longer there; a changed one is left,
# named and kept in the record, and so is one that could not be removed (setting
# "kept"). The files a package holds are added to "leftfiles".
kept=0
leftfiles=()
removerecorded() {
  local rel target present=() gone=()
  measure "$root" "$@"
  for rel in "$@"; do
    target=$root/$rel
    if [ -L "$target" ] || { [ -e "$target" ] && [ -z "${measured[$rel]+set}" ]; }; then
      echo "Leaving $target: the install wrote a file there, not this"
      forget "$rel"
    elif [ -e "$target" ]; then
      present+=("$target")
    else
      forget "$rel"
    fi
  done
  askpackages "${present[@]}"
  for target in "${present[@]}"; do
    rel=${target#"$root/"}
    if [ -n "${packaged[$target]+set}" ]; then
      echo "Leaving $target: the package ${packaged[$target]} holds it"
      forget "$rel"
      leftfiles+=("$target")
    elif [[ $'\n'${contents[$rel]} != *$'\n'"${measured[$rel]}"$'\n'* ]]; then
      echo "Leaving $target: it changed since the install wrote it"
      kept=1
    else
      gone+=("$target")
    fi
  done
  removeall "${gone[@]}"
  for target in "${gone[@]}"; do
    if [ -n "${stayed[$target]-}" ]; then
      kept=1
    else
      echo "-- Removing: $target"
      forget "${target#"$root/"}"
    fi
  done
}

# Removes each folder the install made that is empty then, the deepest first, and
# names one left that holds anything but folders left and the entries given after
# "--". A record given before "--" goes with the lock once the folders below
# share/quandrel have gone, then the folders they lie in that the install made and
# that hold nothing else. Until the lock goes every other run waits for it, and until
# the record goes it names every folder left; so that no run, and no stop, comes
# between those and the folders, the folders are first renamed, record, lock and all,
# to the name an install builds its folders under beside the highest of them
# (lockpending): a run that comes while the lock is there waits for it there, or
# clears the folder once the lock is free, and one that comes once the lock has gone
# takes the folder for its own and records every folder in it.
removefolders() {
  local rel path why held entry left=$'\n' below=() chain=() record=() top='' aside='' lock=$root/$LOCKED only
  local -a upward=() inside=()
  if [ "$1" != -- ]; then
    record=("$1")
    shift
  fi
  shift
  for entry in "$@"; do left+="$entry"$'\n'; done
  # Those below the destination deepest first, share/quandrel and the folders it lies
  # in after the others, then the destination and those above it nearest first ("."
  # and each ".." in turn by length).
  local sorted=()
  for rel in "${!folders[@]}"; do
    if [ "$rel" = . ]; then
      upward[0]=.
    elif above "$rel"; then
      upward[${#rel}]=$rel
    else
      sorted+=("$rel")
    fi
  done
  [ ${#sorted[@]} -lt 2 ] || mapfile -t sorted < <(printf '%s\n' "${sorted[@]}" | sort -r)
  for rel in "${sorted[@]}"; do
    if [[ $GAMEDIR/ == "$rel"/* ]]; then chain+=("$rel"); else below+=("$rel"); fi
  done
  local order=("${below[@]}" "${chain[@]}" "${upward[@]}") rest=("${below[@]}")
  # Those below go at once, then the record and the lock, where given, then the others
  # at once; one left is asked again, for why.
  if [ ${#record[@]} -gt 0 ]; then
    rmfolders "" "" "${below[@]}"
    rest=()
    pauseat unlocking
    only=$'\n'$lock$'\n'${record[0]}$'\n'
    for rel in "${chain[@]}" "${upward[@]}"; do
      folderpath path "$rel"
      entries inside "$path"
      for entry in "${inside[@]}"; do [[ $only == *$'\n'"$entry"$'\n'* ]] || break 2; done
      top=$path
      only=$'\n'$path$'\n'
    done
    if [ -n "$top" ]; then
      aside=${top%/*}/.${top##*/}.quandrel-new
      if mv -T -- "$top" "$aside" 2>/dev/null; then
        lock=$aside${lock#"$top"}
        record=("$aside${record[0]#"$top"}")
      else
        top=
      fi
    fi
    removeall "${record[@]}" "$lock"
    pauseat unlocked
  fi
  rmfolders "$top" "$aside" "${rest[@]}" "${chain[@]}" "${upward[@]}"
  for rel in "${order[@]}"; do
    folderpathnow path "$rel" "$top" "$aside"
    if [ -L "$path" ] || [ ! -d "$path" ] || why=$(rmdir -- "$path" 2>&1); then
      unset 'folders[$rel]'
      continue
    fi
    held=
    while IFS= read -r -d '' entry; do
      [[ $left == *$'\n'"$entry"$'\n'* ]] || held=1
    done < <(find "$path" -mindepth 1 -maxdepth 1 -print0 2>/dev/null)
    [ -z "$held" ] || echo "Leaving $path: ${why##*: }"
    left+="$path"$'\n'
  done
}

# Where a folder line lies now, in the variable named: where folderpath says, or,
# within the folder given third, within the one it was renamed to, given fourth.
folderpathnow() {
  local -n now=$1
  folderpath now "$2"
  [ -z "$3" ] || [[ $now != "$3" && $now != "$3"/* ]] || now=$4${now#"$3"}
}

# Removes at once the empty folders among the folder lines given, where they lie now
# (folderpathnow, with the folders given first and second).
rmfolders() {
  local top=$1 aside=$2 rel path paths=()
  shift 2
  for rel; do
    folderpathnow path "$rel" "$top" "$aside"
    [ -L "$path" ] || [ ! -d "$path" ] || paths+=("$path")
  done
  [ ${#paths[@]} -eq 0 ] || rm -d -f -- "${paths[@]}" 2>/dev/null
}

# The entries of a folder, in the array named.
entries() {
  local -n listed=$1
  shopt -s dotglob
  listed=("$2"/*)
  shopt -u dotglob
}

# The components to install, in the array named: COMPONENT's, or every one the build's
# install script names; none while the build folder has no install script.
readcomponents() {
  local -n into=$1
  local line known=' '
  [ -f "$from/cmake_install.cmake" ] || return 0
  while IFS= read -r line; do
    [[ $line =~ ^if\(CMAKE_INSTALL_COMPONENT\ STREQUAL\ \"([^\"]+)\" ]] && [[ $known != *" ${BASH_REMATCH[1]} "* ]] &&
      known+="${BASH_REMATCH[1]} "
  done <"$from/cmake_install.cmake"
  [ "$known" != ' ' ] || return 0
  if [ -z "${QUANDREL_COMPONENT-}" ]; then
    read -r -a into <<<"$known"
  elif [[ $known == *" $QUANDREL_COMPONENT "* ]]; then
    into=("$QUANDREL_COMPONENT")
  else
    die "Refusing to install: COMPONENT is one of the build's components (${known:1:-1}), not ${QUANDREL_COMPONENT}"
  fi
}

# Makes the folders given, parents first, each with a plain mkdir, so that one found
# standing there is not taken unseen: where other users may add entries, the caller
# judges it (trust) with those made. False when there are none.
makefolders() {
  local why path
  [ $# -gt 0 ] || return 1
  why=$(mkdir -- "$@" 2>&1) || for path; do
    [ -d "$path" ] || die "Cannot $action at $root: its folders cannot be made (${why##*: }); $unchanged"
  done
}

install_() {
  local refused named value
  unnamed
  for named in prefix DESTDIR; do
    [ $named = prefix ] && value=$prefix || value=$destdir
    refusal refused "$value"
    [ -z "$refused" ] || die "Refusing to install: the $named $refused"
  done
  case ${QUANDREL_STRIP-} in "" | 0 | 1) ;; *) die "Refusing to install: STRIP is 1 or 0, not ${QUANDREL_STRIP}" ;; esac
  destination
  # The components, as the build's install script names them: told apart before the
  # build is brought up to date where the build folder is configured already.
  local taking=()
  readcomponents taking
  cmake --build "$from" -j "${QUANDREL_JOBS:-2}" --target quandrel || die "Cannot install: the build in $from failed"
  [ ${#taking[@]} -gt 0 ] || readcomponents taking
  [ ${#taking[@]} -gt 0 ] || die "Cannot install: the build in $from installs nothing"
  echo "Installing into $root"
  interruptible
  clearstages

  # Staged outside the build folder, which keeps nothing of the install's, under a name
  # that says which run made it.
  local started
  startof started $$
  stage=$(mktemp -d "$STAGES/$STAGENAME$$-$started.XXXXXX") || die "Cannot install: no staging folder"
  local joined
  printf -v joined '%s;' "${taking[@]}"
  cmake -DBUILD="$from" -DPREFIX="$stage/root" -DCOMPONENTS="${joined%;}" -DSTRIP="${QUANDREL_STRIP:-0}" \
    -DLIST="$stage/components" -P "$HERE/stage.cmake" >"$stage/cmake.log" 2>&1 ||
    { cat "$stage/cmake.log" >&2; die "Cannot install: CMake's install from $from failed"; }

  # What the install will place, each file with its content and component, and the
  # folders it needs.
  local rel part staged=() needed=(share "$GAMEDIR") made=()
  local -A placed=() component=() needs=([share]=1 [$GAMEDIR]=1)
  while IFS= read -r -d '' rel; do
    rel=${rel#./}
    if [ -d "$stage/root/$rel" ] && [ ! -L "$stage/root/$rel" ]; then
      [ -n "${needs[$rel]+set}" ] || needed+=("$rel")
      needs[$rel]=1
    elif [ -f "$stage/root/$rel" ] && [ ! -L "$stage/root/$rel" ]; then
      staged+=("$rel")
    else
      die "Cannot install: CMake's install made $rel, which is not a file"
    fi
  done < <(cd "$stage/root" 2>/dev/null && find . -mindepth 1 -print0 | sort -z)
  if [ -f "$stage/components" ]; then
    while IFS=$'\t' read -r part rel; do component[$rel]=$part; done <"$stage/components"
  fi
  measure "$stage/root" "${staged[@]}"
  for rel in "${staged[@]}"; do
    placed[$rel]=${measured[$rel]-}
    [ -n "${placed[$rel]}" ] || die "Cannot install: cannot read the staged $rel"
  done
  pauseat staged

  lock
  readrecords
  trustrecorded "${staged[@]}"
  # A temporary file of an interrupted placement or record goes first: it is the
  # install's own.
  local leftover=()
  for rel in "${!temps[@]}"; do leftover+=("$root/$rel"); done
  [ ! -e "$root/$RECORDNEW" ] || leftover+=("$root/$RECORDNEW")
  removeall "${leftover[@]}"
  [ $failed = 0 ] || die "Cannot install: temporary files of an earlier install are in the way"
  temps=()

  # Every target holds nothing, or a file a record lists with its content. Those of a
  # package are named by their package, once, rather than each.
  local target temp stop=0 strangers=()
  measure "$root" "${staged[@]}"
  for rel in "${staged[@]}"; do
    target=$root/$rel
    tempof temp "$rel"
    if [ ! -e "$target" ] && [ ! -L "$target" ]; then
      :
    elif [ -L "$target" ] || [ -z "${measured[$rel]+set}" ] || [ -z "${contents[$rel]+set}" ]; then
      strangers+=("$target")
    elif [[ $'\n'${contents[$rel]} != *$'\n'"${measured[$rel]}"$'\n'* ]]; then
      echo "Refusing to install: $target changed since the game installed it; remove or move it, then install again" >&2
      stop=1
    fi
    if [ -e "$root/$temp" ] || [ -L "$root/$temp" ]; then
      echo "Refusing to install: $root/$temp is not a file the game installed; remove or move it, then install again" >&2
      stop=1
    fi
  done
  local owners
  local -A count=() first=()
  askpackages "${strangers[@]}"
  for target in "${strangers[@]}"; do
    owners=${packaged[$target]-}
    if [ -n "$owners" ]; then
      count[$owners]=$((${count[$owners]-0} + 1))
      first[$owners]=${first[$owners]-$target}
    else
      echo "Refusing to install: $target is not a file the game installed; remove or move it, then install again" >&2
    fi
    stop=1
  done
  for owners in "${!count[@]}"; do
    echo "Refusing to install: the package $owners holds ${count[$owners]} of the files the install places, ${first[$owners]} among them; remove the package first, or install elsewhere" >&2
  done
  for rel in . "${needed[@]}"; do
    folderpath target "$rel"
    if [ -e "$target" ] && [ ! -d "$target" ]; then
      echo "Refusing to install: $target stands where the install makes a folder; remove or move it, then install again" >&2
      stop=1
    fi
  done
  [ $stop = 0 ] || exit 1

  # The folders the install makes, parents first: the folders above the destination
  # that are missing, the destination itself and those missing below it.
  local path=$root up=.
  while [ -n "$path" ] && [ ! -d "$path" ]; do
    made=("$up" "${made[@]}")
    path=${path%/*}
    [ "$up" = . ] && up=.. || up=../$up
  done
  for rel in "${needed[@]}"; do
    [ -d "$root/$rel" ] || made+=("$rel")
  done
  for rel in "${made[@]}"; do folders[$rel]=1; done

  # The record first, each file listed with the content it holds now and the content
  # it will hold, and with its temporary name and component.
  local placing=()
  for rel in "${staged[@]}"; do
    [ -z "${component[$rel]-}" ] || partof[$rel]=${component[$rel]}
    if [ "${measured[$rel]-}" = "${placed[$rel]}" ]; then
      echo "-- Up-to-date: $root/$rel"
      continue
    fi
    placing+=("$rel")
    contents[$rel]+="${placed[$rel]}"$'\n'
    tempof temp "$rel"
    temps[$temp]=1
  done
  # The files the record lists that this install no longer places, of the components
  # it takes.
  local obsolete=()
  for rel in "${!contents[@]}"; do
    if [ -z "${placed[$rel]+set}" ] && { [ -z "${QUANDREL_COMPONENT-}" ] || [ "${partof[$rel]-}" = "$QUANDREL_COMPONENT" ]; }; then
      obsolete+=("$rel")
    fi
  done

  # Nothing to place, make or remove, and a record that says so already: nothing is
  # written, so a destination that cannot be written is no hindrance.
  if [ ${#placing[@]} -eq 0 ] && [ ${#made[@]} -eq 0 ] && [ ${#obsolete[@]} -eq 0 ]; then
    for rel in "${staged[@]}"; do contents[$rel]=${placed[$rel]}$'\n'; done
    if recordsays; then
      dropearlier
      return 0
    fi
  fi
  local writes=("$root/$GAMEDIR")
  for rel in "${placing[@]}" "${obsolete[@]}"; do
    folderof path "$rel"
    writes+=("$path")
  done
  for rel in "${made[@]}"; do
    folderpath path "$rel"
    writes+=("$path")
  done
  findunwritable "${writes[@]}"
  [ -z "$unwritable" ] || die "Cannot install into $root: $unwritable cannot be written; nothing was changed"

  # The folders made inside the one built beside the top first, with the record, then
  # that renamed into place; or, where share/quandrel stands, the record first. Then
  # the others.
  local early=() late=()
  for rel in "${made[@]}"; do
    folderpath path "$rel"
    wherenow target "$path"
    if [ "$target" != "$path" ]; then early+=("$target"); else late+=("$path"); fi
  done
  if [ -n "$pending" ]; then
    makefolders "${early[@]}"
    pauseat folders
    local record above=${pendingtop%/*}
    wherenow record "$root/$RECORDED"
    composerecord
    { { printf '%s' "$recordtext" >"$record"; } 2>/dev/null && sync -- "$record" 2>/dev/null &&
      mv -T -- "$pending" "$pendingtop" 2>/dev/null; } ||
      die "Cannot install: the install record $root/$RECORDED cannot be written; nothing was placed"
    pending=
    sync -- "${above:-/}" 2>/dev/null
  elif [ ${#placing[@]} -gt 0 ] || [ ${#made[@]} -gt 0 ]; then
    writerecord || die "Cannot install: the install record $root/$RECORDED cannot be written; nothing was placed"
  fi
  pauseat recorded
  unchanged="nothing was placed: once that is mended, \`make install\` again finishes the install, \`make uninstall\` clears it"
  ! makefolders "${late[@]}" || trust "$root" "${late[@]}"

  # Each file copied beside its target under its temporary name (tempof's, which
  # tar's rename of the last part of each path makes), mode and times kept; all
  # synced, then each renamed over its target.
  local copies=() folder renamed=0
  local -A synced=()
  for rel in "${placing[@]}"; do
    folder=$root/$rel
    tempof temp "$rel"
    copies+=("$root/$temp")
    synced[${folder%/*}]=1
  done
  if [ ${#placing[@]} -gt 0 ]; then
    printf '%s\0' "${placing[@]}" | tar -C "$stage/root" --null --no-recursion -T - --format=posix -cf - 2>/dev/null |
      tar -C "${root:-/}" -xpf - --transform='s,[^/]*$,.&.installing,' 2>/dev/null ||
      die "Cannot install: the files could not be copied beside their targets; \`make install\` again finishes the install, \`make uninstall\` clears it"
    sync -- "${copies[@]}" 2>/dev/null || die "Cannot install: the files copied could not be synced"
  fi
  for rel in "${placing[@]}"; do
    tempof temp "$rel"
    mv -T -- "$root/$temp" "$root/$rel" 2>/dev/null ||
      die "Cannot install: $root/$rel could not be placed; \`make install\` again finishes the install, \`make uninstall\` clears it"
    echo "-- Installing: $root/$rel"
    renamed=$((renamed + 1))
    pauseat "placed-$renamed"
  done

  # Placed: each file's line holds its new content alone, and no temporary name.
  for rel in "${staged[@]}"; do contents[$rel]=${placed[$rel]}$'\n'; done
  temps=()
  # Then the files this install no longer places, and the folders made for them once
  # empty, apart from those it needs.
  if [ ${#obsolete[@]} -gt 0 ]; then
    removerecorded "${obsolete[@]}"
    local emptied=()
    for rel in "${obsolete[@]}"; do
      while [[ $rel == */* ]]; do
        rel=${rel%/*}
        [ -n "${folders[$rel]+set}" ] && [ -z "${needs[$rel]+set}" ] && emptied+=("$root/$rel")
      done
    done
    if [ ${#emptied[@]} -gt 0 ]; then
      mapfile -t emptied < <(printf '%s\n' "${emptied[@]}" | sort -ru)
      rmdir -- "${emptied[@]}" 2>/dev/null
      for path in "${emptied[@]}"; do [ -d "$path" ] || unset 'folders[${path#"$root/"}]'; done
    fi
  fi
  # The renames synced with the record that says so.
  writerecord "${!synced[@]}" || die "Cannot install: the install record $root/$RECORDED cannot be rewritten; \`make uninstall\` still removes every file placed"
  dropearlier
  return $failed
}

uninstall_() {
  unnamed
  destination
  interruptible
  clearstages
  lock
  readrecords
  trustrecorded
  if [ ! -f "$root/$RECORDED" ] && [ ${#earlier[@]} -eq 0 ]; then
    die "Nothing to uninstall: no install is recorded at $root"
  fi

  # Nothing changes unless every folder it changes can be written.
  local rel path writes=("$root/$GAMEDIR")
  for rel in "${!contents[@]}" "${!temps[@]}"; do
    folderof path "$rel"
    [ ! -e "$path" ] || writes+=("$path")
  done
  findunwritable "${writes[@]}"
  [ -z "$unwritable" ] ||
    die "Cannot uninstall the install at $root: $unwritable cannot be written; every file of it stays, and its record"
  echo "Uninstalling the install at $root"

  # The temporary files of an interrupted placement, then each file whose content is
  # one the install placed.
  local target gone=()
  for rel in "${!temps[@]}"; do gone+=("$root/$rel"); done
  [ ! -e "$root/$RECORDNEW" ] && [ ! -L "$root/$RECORDNEW" ] || gone+=("$root/$RECORDNEW")
  removeall "${gone[@]}"
  temps=()
  for target in "${!stayed[@]}"; do temps[${target#"$root/"}]=1; done

  local files=()
  mapfile -d '' files < <(printf '%s\0' "${!contents[@]}" | sort -z)
  removerecorded "${files[@]}"

  # The record goes only when it lists nothing still there, and the lock with it;
  # else it keeps what is.
  if [ $kept = 1 ] || [ ${#temps[@]} -gt 0 ]; then
    removefolders -- "$root/$RECORDED" "$root/$LOCKED" "${leftfiles[@]}"
    writerecord || die "Cannot uninstall: the install record $root/$RECORDED cannot be rewritten"
  else
    local record=()
    [ ! -f "$root/$RECORDED" ] || record=("$root/$RECORDED")
    removefolders "${record[@]}" -- "${leftfiles[@]}"
  fi
  dropearlier
  return $failed
}

case $action in
  install) install_ ;;
  uninstall) uninstall_ ;;
  *) die "usage: dist/install.sh install | uninstall" ;;
esac
