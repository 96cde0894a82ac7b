#!/bin/sh
# The soak of random keys at length: seeds 1 to SEEDS, UPDATES updates each, shared
# out in runs of seeds over JOBS processes of the sanitizer build's test program.
# The game's rules are checked after every update; each process also asks that its
# seeds reached every part of the game. A broken rule names its seed and update and
# prints the command that replays it.
# Usage: soak.sh TESTPROGRAM SEEDS UPDATES JOBS
set -eu
program=$1 seeds=$2 updates=$3 jobs=$4
per=$(( (seeds + jobs - 1) / jobs ))
seq 1 "$per" "$seeds" | xargs -P "$jobs" -I{} sh -c '
  first=$1 per=$2 seeds=$3 updates=$4 program=$5
  last=$((first + per - 1))
  [ "$last" -le "$seeds" ] || last=$seeds
  echo "soak: seeds $first to $last"
  QUANDREL_SOAK_MILESTONES=1 QUANDREL_SOAK_FIRSTSEED=$first QUANDREL_SOAK_SEEDS=$((last - first + 1)) \
    QUANDREL_SOAK_UPDATES=$updates \
    "$program" --gtest_filter="Main.Soak*" --gtest_brief=1' _ {} "$per" "$seeds" "$updates" "$program"
echo "soak: $seeds seeds of $updates updates passed"
