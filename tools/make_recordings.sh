#!/usr/bin/env bash
# Makes the two recordings the program carries, Waves/nolt.wav (dictation 1)
# and Waves/zu.wav (dictation 2): every sentence, taken from the program's own
# texts in content/, read aloud by espeak-ng, then laid out with writing
# pauses to the exact length each file must have.
#
# Needs the Debian packages g++, espeak-ng and sox. Run from anywhere:
#     tools/make_recordings.sh          writes both files (a few seconds)
#     tools/make_recordings.sh --ipa    only prints what espeak-ng will say
# The same tool versions give the same bytes on every run (sox -D: no
# dither); made with espeak-ng 1.51 and sox 14.4.2 (Debian 12).
# The build never runs this: the files are committed.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VOICE=fr
WORDS_PER_MINUTE=110  # slow enough to follow, still fits with pauses

for tool in g++ espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make_recordings.sh: $tool is missing (apt-get install g++ espeak-ng sox)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -Werror -I"$ROOT/content" \
  "$ROOT/tools/print_dictation.cpp" "$ROOT/content/dictation_texts.cpp" -o "$work/print_dictation"
g++ -std=c++20 -O2 -Wall -Wextra -Werror "$ROOT/tools/assemble_wav.cpp" -o "$work/assemble_wav"

# make_recording DICTATION FILE SAMPLES [--fact]
make_recording() {
  local dictation=$1 file=$2 samples=$3 fact=${4:-}
  local -a sentences parts=()
  mapfile -t sentences < <("$work/print_dictation" "$dictation")
  [ "${#sentences[@]}" -eq 10 ] || { echo "make_recordings.sh: dictation $dictation has ${#sentences[@]} sentences" >&2; exit 1; }
  echo "$file (dictation $dictation):"
  local i
  for i in "${!sentences[@]}"; do
    # Through a file: no sentence is ever taken for an option.
    printf '%s\n' "${sentences[$i]}" >"$work/text"
    espeak-ng -v "$VOICE" -s "$WORDS_PER_MINUTE" -b 1 -f "$work/text" -w "$work/speech.wav"
    sox -D "$work/speech.wav" -r 11025 -c 1 -b 16 -e signed-integer -t raw "$work/$dictation-$i.raw"
    parts+=("$work/$dictation-$i.raw")
  done
  # Written beside, then moved: a failed run leaves the old file alone.
  "$work/assemble_wav" ${fact:+"$fact"} "$samples" "$work/$file" "${parts[@]}"
  mv "$work/$file" "$ROOT/Waves/$file"
}

if [ "${1:-}" = "--ipa" ]; then
  for dictation in 1 2; do
    "$work/print_dictation" "$dictation" | while IFS= read -r sentence; do
      printf '%s\n' "$sentence" >"$work/text"
      echo "$sentence"
      espeak-ng -q --ipa -v "$VOICE" -b 1 -f "$work/text" | sed 's/^/    /'
    done
  done
  exit 0
fi

mkdir -p "$ROOT/Waves"
make_recording 1 nolt.wav 1312096 --fact
make_recording 2 zu.wav 1267760
