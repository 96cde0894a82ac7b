#!/bin/bash
# `make install` and `make uninstall`, run by the Makefile with every value in the
# environment, taken as written:
#   QUANDREL_FROM       the build folder to install from
#   QUANDREL_PREFIX     the prefix; empty is refused
#   QUANDREL_DESTDIR    put before the prefix as written, or empty
#   QUANDREL_COMPONENT  game or icon, or empty for both (install only)
#   QUANDREL_STRIP      1 for a stripped program (install only)
#   QUANDREL_JOBS       how many jobs the build the install brings up to date takes
#   dist/install.sh install | uninstall
#
# The install stages, records, then places. CMake's own install writes the files into
# a staging folder, so what it strips or rewrites is done before anything is read; the
# record of every file (with its size and SHA-256) and every folder the install makes
# is written, synced and renamed into place inside the destination before the first
# file is; each file is copied beside its target under a name the record lists, then
# renamed over it. Stopped at any instant, the destination holds only what the record
# lists, and the next install or uninstall clears it. A file no record lists with its
# content is never replaced. One install or uninstall at a time per destination.
#
# The record, share/quandrel/install-record below the destination, UTF-8, one
# tab-separated line each, every path relative to the destination:
#   file   <TAB> size <TAB> SHA-256 <TAB> a file the install placed, one line for each
#                content it may hold
#   folder <TAB> a folder the install made: "." for the destination, ".." and so on
#                for the folders above it that it made
#   temp   <TAB> where a file is copied before it is renamed into place
# Earlier layouts kept the record in the build folder (install_records/*.txt,
# install_record*.txt); one for this destination joins this record and goes.

set -u -o pipefail
export LC_ALL=C
# No make the script starts sees the command line of the make that started it, nor
# does CMake's install see a DESTDIR of the environment's: the values are the above.
unset MAKEFLAGS MFLAGS MAKEOVERRIDES MAKELEVEL DESTDIR

readonly RECORDED=share/quandrel/install-record
readonly RECORDNEW=share/quandrel/.install-record.new
readonly HEADER="quandrel install record"

from=${QUANDREL_FROM-}
prefix=${QUANDREL_PREFIX-}
destdir=${QUANDREL_DESTDIR-}
action=${1-}

die() {
  printf '%s\n' "$*" >&2
  exit 1
}

# A test stops the install at a named step to interrupt it there. The pause is waited
# for, not run in the foreground: bash takes a trapped signal at once in `wait`, but
# only once a foreground command ends, and one that arrives while the command starts
# never reaches the command.
pausing=
pauseat() {
  if [ "${QUANDREL_INSTALL_PAUSE-}" = "$1" ]; then
    sleep 60 &
    pausing=$!
    printf 'Paused at %s\n' "$1" >&2
    wait "$pausing"
  fi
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
  done < <(cd -- "$folder" && sha256sum -z -- "${!sizes[@]}")
}

# The record's entries: for each file every content it may hold, one a line; the
# temporary names; the folders made.
declare -A contents=() temps=() folders=()
# The records of earlier layouts read for this destination, which go once this
# destination's record holds their files.
earlier=()

# Reads this destination's record, refusing it whole at a line it cannot trust.
readrecord() {
  local record=$1 kind a b c first=1
  while IFS=$'\t' read -r kind a b c || [ -n "$kind" ]; do
    if [ $first = 1 ]; then
      [ "$kind" = "$HEADER" ] || die "Refusing to $action: $record is not an install record"
      first=0
      continue
    fi
    if [ "$kind" = file ] && [[ $a =~ ^[0-9]+$ && $b =~ ^[0-9a-f]{64}$ ]] && [ -n "$c" ] && plain "$c"; then
      contents[$c]+="$a"$'\t'"$b"$'\n'
    elif [ "$kind" = temp ] && [ -z "$b" ] && [ -n "$a" ] && plain "$a"; then
      temps[$a]=1
    elif [ "$kind" = folder ] && [ -z "$b" ] && { [ "$a" = . ] || above "$a" || { [ -n "$a" ] && plain "$a"; }; }; then
      folders[$a]=1
    else
      die "Refusing to $action: $record has a line that is not an install record's: $kind${a:+	$a}${b:+	$b}${c:+	$c}"
    fi
  done <"$record"
  # A temporary name is only ever that of a file the record lists, beside it.
  local temp file name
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
    rm -f -- "$record" || echo "Could not remove the earlier install record $record"
  done
  if [ -d "$from/install_records" ] && [ -z "$(find "$from/install_records" -name '*.txt' -print -quit)" ]; then
    rm -f -- "$from/install_records/last" && rmdir -- "$from/install_records"
  fi
  return 0
}

# Writes the record whole: to a temporary name, synced with the folders given, renamed
# over the one before, and the rename synced. When any step fails (a full disk above
# all) the record before stays as it was.
writerecord() {
  local record=$root/$RECORDED rel line lines=
  local new=$root/$RECORDNEW
  for rel in "${!folders[@]}"; do lines+=folder$'\t'$rel$'\n'; done
  for rel in "${!contents[@]}"; do
    while IFS= read -r line; do
      [ -z "$line" ] || lines+=file$'\t'$line$'\t'$rel$'\n'
    done <<<"${contents[$rel]}"
  done
  for rel in "${!temps[@]}"; do lines+=temp$'\t'$rel$'\n'; done
  # By kind, then by path: a file's is its fourth field, the others' their second.
  { printf '%s\n' "$HEADER" && { [ -z "$lines" ] || sort -t $'\t' -k 1,1 -k 4 -k 2 <<<"${lines%$'\n'}"; }; } >"$new" &&
    sync -- "$new" "$@" && mv -T -- "$new" "$record" && sync -- "${record%/*}" && return 0
  rm -f -- "$new"
  return 1
}

# Holds the destination's lock until the script ends. The lock file lies outside the
# destination, named by the destination as the system resolves it, in a folder every
# user shares, and goes as the script ends. It is opened without creating it first:
# where the system protects files in shared folders, another user's file cannot be
# opened for creation. A lock taken on a file that another run removed meanwhile is
# taken again on the file now there.
lockfile=
lock() {
  local folder=/tmp key
  [ "$(stat -c %a /run/lock 2>/dev/null)" = 1777 ] && folder=/run/lock
  key=$(printf '%s' "$root" | sha256sum)
  lockfile=$folder/quandrel-install-${key%% *}.lock
  local waited='' tries
  for ((tries = 0; tries < 10; tries++)); do
    if ! { exec {lockfd}<"$lockfile"; } 2>/dev/null; then
      (umask 022 && : >>"$lockfile") 2>/dev/null
      { exec {lockfd}<"$lockfile"; } 2>/dev/null || continue
    fi
    if ! flock -n "$lockfd"; then
      [ -n "$waited" ] || echo "Waiting for another install or uninstall at $root to end"
      waited=1
      flock "$lockfd" || die "Cannot $action: cannot take the lock $lockfile"
    fi
    [ "/proc/$$/fd/$lockfd" -ef "$lockfile" ] && return 0
    exec {lockfd}<&-
  done
  die "Cannot $action: cannot take the lock $lockfile"
}

# What the script leaves behind on any exit: nothing of its stage, nor its lock file.
stage=
cleanup() {
  [ -z "$pausing" ] || kill "$pausing" 2>/dev/null
  [ -z "$stage" ] || rm -rf -- "$stage"
  [ -z "$lockfile" ] || rm -f -- "$lockfile" 2>/dev/null
}
trap cleanup EXIT

# The destination as the system resolves it now: the record is read and written, and
# the files placed and removed, below this one path.
destination() {
  [ -n "$prefix" ] || die "Refusing to $action: PREFIX is empty; name the folder to $action below, such as PREFIX=/usr/local"
  root=$(realpath -m -- "$destdir$prefix") || die "Cannot $action: cannot resolve $destdir$prefix"
  root=${root%/}
}

# Removes the files given, all at once; those it could not remove are left in the
# set "stayed", each named with why, and the uninstall ends with a failure.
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

# Removes each folder the install made that is empty now, the deepest first, and names
# one left that holds anything but folders left and the entries given.
removefolders() {
  local rel path why held entry left=$'\n' below=() paths=()
  local -a upward=()
  for entry in "$@"; do left+="$entry"$'\n'; done
  # Those below the destination deepest first, then the destination and those above
  # it nearest first ("." and each ".." in turn by length).
  for rel in "${!folders[@]}"; do
    if [ "$rel" = . ]; then
      upward[0]=.
    elif above "$rel"; then
      upward[${#rel}]=$rel
    else
      below+=("$rel")
    fi
  done
  [ ${#below[@]} -eq 0 ] || mapfile -t below < <(printf '%s\n' "${below[@]}" | sort -r)
  local order=("${below[@]}" "${upward[@]}")
  # All that can go go at once; one left is asked again, for why.
  for rel in "${order[@]}"; do
    folderpath path "$rel"
    [ -L "$path" ] || [ ! -d "$path" ] || paths+=("$path")
  done
  [ ${#paths[@]} -eq 0 ] || rmdir -- "${paths[@]}" 2>/dev/null
  for rel in "${order[@]}"; do
    folderpath path "$rel"
    if [ -L "$path" ] || [ ! -d "$path" ] || why=$(rmdir -- "$path" 2>&1); then
      unset 'folders[$rel]'
      continue
    fi
    held=
    while IFS= read -r -d '' entry; do
      [[ $left == *$'\n'"$entry"$'\n'* ]] || held=1
    done < <(find "$path" -mindepth 1 -maxdepth 1 -print0)
    [ -z "$held" ] || echo "Leaving $path: ${why##*: }"
    left+="$path"$'\n'
  done
}

install_() {
  local refused named value
  for named in prefix DESTDIR; do
    [ $named = prefix ] && value=$prefix || value=$destdir
    refusal refused "$value"
    [ -z "$refused" ] || die "Refusing to install: the $named $refused"
  done
  case ${QUANDREL_COMPONENT-} in "" | game | icon) ;; *) die "Refusing to install: COMPONENT is game or icon, not ${QUANDREL_COMPONENT}" ;; esac
  case ${QUANDREL_STRIP-} in "" | 0 | 1) ;; *) die "Refusing to install: STRIP is 1 or 0, not ${QUANDREL_STRIP}" ;; esac
  destination
  # The build brought up to date once the values are known good.
  cmake --build "$from" -j "${QUANDREL_JOBS:-2}" --target quandrel || die "Cannot install: the build in $from failed"
  lock

  # Staged outside the build folder, which keeps nothing of the install's.
  stage=$(mktemp -d "${TMPDIR:-/tmp}/quandrel-stage.XXXXXX") || die "Cannot install: no staging folder"
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  local options=()
  [ -n "${QUANDREL_COMPONENT-}" ] && options+=(--component "$QUANDREL_COMPONENT")
  [ "${QUANDREL_STRIP-}" = 1 ] && options+=(--strip)
  cmake --install "$from" --prefix "$stage/root" "${options[@]}" >"$stage/cmake.log" 2>&1 ||
    { cat "$stage/cmake.log" >&2; die "Cannot install: CMake's install from $from failed"; }

  # What the install will place, each file with its content, and the folders it needs.
  local rel staged=() needed=(share share/quandrel) made=()
  while IFS= read -r -d '' rel; do
    rel=${rel#./}
    if [ -d "$stage/root/$rel" ] && [ ! -L "$stage/root/$rel" ]; then
      needed+=("$rel")
    elif [ -f "$stage/root/$rel" ] && [ ! -L "$stage/root/$rel" ]; then
      staged+=("$rel")
    else
      die "Cannot install: CMake's install made $rel, which is not a file"
    fi
  done < <(cd "$stage/root" && find . -mindepth 1 -print0 | sort -z)
  measure "$stage/root" "${staged[@]}"
  local -A placed=()
  for rel in "${staged[@]}"; do
    placed[$rel]=${measured[$rel]-}
    [ -n "${placed[$rel]}" ] || die "Cannot install: cannot read the staged $rel"
  done
  pauseat staged

  readrecords
  # A temporary file of an interrupted placement goes first: it is the install's own.
  local leftover=()
  for rel in "${!temps[@]}"; do leftover+=("$root/$rel"); done
  removeall "${leftover[@]}"
  [ $failed = 0 ] || die "Cannot install: temporary files of an earlier install are in the way"
  temps=()

  # Every target holds nothing, or a file a record lists with its content.
  local target temp stop=0
  measure "$root" "${staged[@]}"
  for rel in "${staged[@]}"; do
    target=$root/$rel
    tempof temp "$rel"
    if [ ! -e "$target" ] && [ ! -L "$target" ]; then
      :
    elif [ -L "$target" ] || [ -z "${measured[$rel]+set}" ] || [ -z "${contents[$rel]+set}" ]; then
      echo "Refusing to install: $target is not a file the game installed; remove or move it, then install again" >&2
      stop=1
    elif [[ $'\n'${contents[$rel]} != *$'\n'"${measured[$rel]}"$'\n'* ]]; then
      echo "Refusing to install: $target changed since the game installed it; remove or move it, then install again" >&2
      stop=1
    fi
    if [ -e "$root/$temp" ] || [ -L "$root/$temp" ]; then
      echo "Refusing to install: $root/$temp is not a file the game installed; remove or move it, then install again" >&2
      stop=1
    fi
  done
  for rel in . "${needed[@]}"; do
    folderpath target "$rel"
    if [ -e "$target" ] && [ ! -d "$target" ]; then
      echo "Refusing to install: $target stands where the install makes a folder; remove or move it, then install again" >&2
      stop=1
    fi
  done
  [ $stop = 0 ] || exit 1

  # The folders the install makes: those missing below the destination, the
  # destination itself and the folders above it that are missing.
  for rel in "${needed[@]}"; do
    [ -d "$root/$rel" ] || made+=("$rel")
  done
  local path=$root up=.
  while [ -n "$path" ] && [ ! -d "$path" ]; do
    made+=("$up")
    path=${path%/*}
    [ "$up" = . ] && up=.. || up=../$up
  done
  for rel in "${made[@]}"; do folders[$rel]=1; done

  # The record first, each file listed with the content it holds now and the content
  # it will hold, and with its temporary name.
  local placing=()
  for rel in "${staged[@]}"; do
    if [ "${measured[$rel]-}" = "${placed[$rel]}" ]; then
      echo "-- Up-to-date: $root/$rel"
      continue
    fi
    placing+=("$rel")
    contents[$rel]+="${placed[$rel]}"$'\n'
    tempof temp "$rel"
    temps[$temp]=1
  done
  local making=()
  for rel in "${made[@]}"; do
    folderpath path "$rel"
    making+=("$path")
  done
  if ! { [ ${#making[@]} -eq 0 ] || mkdir -p -- "${making[@]}"; } || ! writerecord; then
    printf '%s\n' "${making[@]}" | sort -r | while IFS= read -r path; do rmdir -- "$path" 2>/dev/null; done
    die "Cannot install: the install record $root/$RECORDED cannot be written; nothing was placed"
  fi
  pauseat recorded

  # Each file copied beside its target under its temporary name (tempof's, which
  # tar's rename of the last part of each path makes), mode and times kept; all
  # synced, then each renamed over its target.
  local copies=() folder count=0
  local -A synced=()
  for rel in "${placing[@]}"; do
    folder=$root/$rel
    tempof temp "$rel"
    copies+=("$root/$temp")
    synced[${folder%/*}]=1
  done
  if [ ${#placing[@]} -gt 0 ]; then
    printf '%s\0' "${placing[@]}" | tar -C "$stage/root" --null --no-recursion -T - --format=posix -cf - |
      tar -C "${root:-/}" -xpf - --transform='s,[^/]*$,.&.installing,' ||
      die "Cannot install: the files could not be copied beside their targets; \`make install\` again finishes the install, \`make uninstall\` clears it"
    sync -- "${copies[@]}" || die "Cannot install: the files copied could not be synced"
  fi
  for rel in "${placing[@]}"; do
    tempof temp "$rel"
    mv -T -- "$root/$temp" "$root/$rel" ||
      die "Cannot install: $root/$rel could not be placed; \`make install\` again finishes the install, \`make uninstall\` clears it"
    echo "-- Installing: $root/$rel"
    count=$((count + 1))
    pauseat "placed-$count"
  done

  # Placed: each file's line holds its new content alone, and no temporary name; the
  # renames are synced with the record that says so.
  for rel in "${staged[@]}"; do contents[$rel]=${placed[$rel]}$'\n'; done
  temps=()
  writerecord "${!synced[@]}" || die "Cannot install: the install record $root/$RECORDED cannot be rewritten; \`make uninstall\` still removes every file placed"
  dropearlier
}

uninstall_() {
  destination
  lock
  readrecords
  if [ ! -f "$root/$RECORDED" ] && [ ${#earlier[@]} -eq 0 ]; then
    die "Nothing to uninstall: no install is recorded at $destdir$prefix"
  fi
  echo "Uninstalling the install at $root"

  # The temporary files of an interrupted placement, then each file whose content is
  # one the install placed.
  local rel target gone=() kept=0
  for rel in "${!temps[@]}"; do gone+=("$root/$rel"); done
  gone+=("$root/$RECORDNEW")
  removeall "${gone[@]}"
  temps=()
  for target in "${!stayed[@]}"; do temps[${target#"$root/"}]=1; done

  local files=()
  mapfile -d '' files < <(printf '%s\0' "${!contents[@]}" | sort -z)
  measure "$root" "${files[@]}"
  gone=()
  for rel in "${files[@]}"; do
    target=$root/$rel
    if [ -L "$target" ] || { [ -e "$target" ] && [ -z "${measured[$rel]+set}" ]; }; then
      echo "Leaving $target: the install wrote a file there, not this"
    elif [ -e "$target" ] && [[ $'\n'${contents[$rel]} != *$'\n'"${measured[$rel]}"$'\n'* ]]; then
      echo "Leaving $target: it changed since the install wrote it"
      kept=1
      continue
    elif [ -e "$target" ]; then
      gone+=("$target")
      continue
    fi
    unset 'contents[$rel]'
  done
  removeall "${gone[@]}"
  for target in "${gone[@]}"; do
    if [ -n "${stayed[$target]-}" ]; then
      kept=1
    else
      echo "-- Removing: $target"
      unset 'contents[${target#"$root/"}]'
    fi
  done

  # The record goes only when it lists nothing still there; else it keeps what is.
  if [ $kept = 1 ] || [ ${#temps[@]} -gt 0 ]; then
    removefolders "$root/$RECORDED"
    writerecord || die "Cannot uninstall: the install record $root/$RECORDED cannot be rewritten"
  else
    if [ -f "$root/$RECORDED" ]; then
      removeall "$root/$RECORDED"
      [ $failed = 0 ] || exit 1
      sync -- "$root/${RECORDED%/*}"
    fi
    removefolders
  fi
  dropearlier
  return $failed
}

case $action in
  install) install_ ;;
  uninstall) uninstall_ ;;
  *) die "usage: dist/install.sh install | uninstall" ;;
esac
