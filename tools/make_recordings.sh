#!/usr/bin/env bash
# Makes the two recordings the program carries, Waves/nolt.wav (dictation 1)
# and Waves/zu.wav (dictation 2): every sentence, taken from the program's own
# texts in content/, dictated as a French teacher does ("virgule" at each
# comma, "point" at the end; tools/spoken_text.h), with the fixes of
# tools/pronunciation.txt, then laid out with writing pauses to the exact
# length each file must have.
#
# The voice is espeak-ng's French phonemisation driving the MBROLA diphone
# voice fr1, found the most intelligible of the offline French voices in
# Debian. Between the two, ɥ, which espeak-ng's French lacks, becomes fr1's
# H (tools/phonemes.h). Needs the Debian packages g++ (builds the helpers in
# tools/), espeak-ng (text to phonemes), mbrola from contrib and mbrola-fr1
# from non-free (phonemes to speech) and sox (resamples to the files' 11025 Hz).
# When one is missing, this script installs them (as root, or through sudo);
# if the machine's apt sources lack Debian's contrib and non-free components,
# it first adds them for itself, from the archive that those sources already
# use, in /etc/apt/sources.list.d/nolt-recordings.sources. The program's
# build and tests never need these packages: the files are committed.
#
# Run from anywhere:
#     tools/make_recordings.sh          writes both files (a few seconds)
#     tools/make_recordings.sh --ipa    only prints what will be said
#     tools/make_recordings.sh --pho    only prints what mbrola will get
# The same tool versions give the same bytes on every run (sox -D: no
# dither); made with espeak-ng 1.51, mbrola 3.3, mbrola-fr1 2.050 and
# sox 14.4.2 (Debian 12).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/debian-archive.sh"
VOICE=mb-fr1
FR1=/usr/share/mbrola/fr1/fr1
PACKAGES="g++ espeak-ng mbrola mbrola-fr1 sox"
PAUSE_MS=250  # around "virgule" and before "point"
SPEED=80      # espeak-ng reads no slower; mbrola's time ratio then sets the pace
VOLUME=0.8    # at 1.0 fr1's peaks reach full scale; 0.8 leaves 2 dB
# DICTATION FILE SAMPLES RATIO [--fact]: the two recordings. RATIO stretches
# mbrola's timing (below 1: faster) for a dictation pace that fits each file
# with writing pauses of at least 2 s: about 117 and 127 words a minute
# ("virgule" and "point" counted).
RECORDINGS=("1 nolt.wav 1312096 1.11 --fact" "2 zu.wav 1267760 0.88")

mode=${1:-}
case "$#:$mode" in
  0: | 1:--ipa | 1:--pho) ;;
  *) echo "usage: tools/make_recordings.sh [--ipa | --pho]" >&2; exit 2 ;;
esac

install_packages() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "make_recordings.sh: needs $PACKAGES; run as root to install them" >&2; exit 1; }
    sudo=sudo
  fi
  if ! apt-cache show mbrola-fr1 >/dev/null 2>&1; then
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  fi
  if ! apt-cache show mbrola-fr1 >/dev/null 2>&1; then
    local codename archive
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(nolt_debian_archive) || exit 1
    echo "make_recordings.sh: adding Debian's contrib and non-free components (for mbrola, mbrola-fr1)" \
         "from $archive in /etc/apt/sources.list.d/nolt-recordings.sources"
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: contrib non-free\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$archive" "$codename" | $sudo tee /etc/apt/sources.list.d/nolt-recordings.sources >/dev/null
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  fi
  echo "make_recordings.sh: installing $PACKAGES"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends $PACKAGES >/dev/null
}

# shellcheck disable=SC2086
dpkg -s $PACKAGES >/dev/null 2>&1 && [ -f "$FR1" ] || install_packages

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -Werror -I"$ROOT/content" -I"$ROOT/tools" \
  "$ROOT/tools/spoken_text.cpp" "$ROOT/content/dictation_texts.cpp" -o "$work/spoken_text"
g++ -std=c++20 -O2 -Wall -Wextra -Werror -I"$ROOT/content" -I"$ROOT/tools" \
  "$ROOT/tools/phonemes.cpp" "$ROOT/content/dictation_texts.cpp" -o "$work/phonemes"
g++ -std=c++20 -O2 -Wall -Wextra -Werror "$ROOT/tools/assemble_wav.cpp" -o "$work/assemble_wav"

# spoken DICTATION PAUSE_MS: its ten sentences as espeak-ng's SSML input, one a line.
spoken() {
  "$work/spoken_text" "$ROOT/tools/pronunciation.txt" "$1" " <break time=\"$2ms\"/> " >"$work/spoken-$1"
  mapfile -t sentences <"$work/spoken-$1"
  [ "${#sentences[@]}" -eq 10 ] || { echo "make_recordings.sh: dictation $1 has ${#sentences[@]} sentences" >&2; exit 1; }
}

# phonemes DICTATION RATIO: the stream mbrola gets for each sentence, in
# $work/DICTATION-N.pho (N from 1). The pauses are given as much shorter or
# longer as RATIO will stretch them, to come out at PAUSE_MS.
phonemes() {
  local dictation=$1 ratio=$2
  spoken "$dictation" "$(awk -v ms="$PAUSE_MS" -v r="$ratio" 'BEGIN { printf "%d", ms / r + 0.5 }')"
  local i
  for i in "${!sentences[@]}"; do
    # Through files: no sentence is ever taken for an option.
    printf '%s\n' "${sentences[$i]}" >"$work/text"
    espeak-ng -m -q -v "$VOICE" -s "$SPEED" --pho -f "$work/text" >"$work/espeak.pho"
    "$work/phonemes" "$dictation" "$((i + 1))" <"$work/espeak.pho" >"$work/$dictation-$((i + 1)).pho"
  done
}

# make_recording DICTATION FILE SAMPLES RATIO [--fact]
make_recording() {
  local dictation=$1 file=$2 samples=$3 ratio=$4 fact=${5:-}
  local -a sentences parts=()
  phonemes "$dictation" "$ratio"
  echo "$file (dictation $dictation):"
  local n
  for n in $(seq 1 "${#sentences[@]}"); do
    # mbrola warns ("Saturation") where a diphone clips, or of a diphone fr1
    # lacks: stop on any complaint.
    if ! mbrola -t "$ratio" -v "$VOLUME" "$FR1" "$work/$dictation-$n.pho" "$work/speech.wav" 2>"$work/mbrola.log" \
       || [ -s "$work/mbrola.log" ]; then
      cat "$work/mbrola.log" >&2
      echo "make_recordings.sh: mbrola failed on sentence $n of dictation $dictation" >&2
      exit 1
    fi
    sox -D "$work/speech.wav" -r 11025 -c 1 -b 16 -e signed-integer -t raw "$work/$dictation-$n.raw"
    parts+=("$work/$dictation-$n.raw")
  done
  # Written beside, then moved: a failed run leaves the old file alone.
  "$work/assemble_wav" ${fact:+"$fact"} "$samples" "$work/$file" "${parts[@]}"
  mv "$work/$file" "$ROOT/Waves/$file"
}

if [ "$mode" = --ipa ]; then
  for dictation in 1 2; do
    spoken "$dictation" "$PAUSE_MS"
    for sentence in "${sentences[@]}"; do
      printf '%s\n' "$sentence" >"$work/text"
      echo "$sentence"
      # espeak-ng runs mbrola even here, at its own volume, and discards the
      # sound; its warnings about that level say nothing of the recordings,
      # made at VOLUME, where any mbrola warning stops the run.
      espeak-ng -m -q --ipa -v "$VOICE" -f "$work/text" 2> >(grep -v '^mbrola: Saturation' >&2) | sed 's/^/    /'
    done
  done
  exit 0
fi

if [ "$mode" = --pho ]; then
  # Each sentence's stream as a .pho comment, then the stream itself; mbrola
  # reads it at the recording's RATIO.
  for recording in "${RECORDINGS[@]}"; do
    read -r dictation file _ ratio _ <<<"$recording"
    phonemes "$dictation" "$ratio"
    for i in "${!sentences[@]}"; do
      echo "; $file (dictation $dictation, ratio $ratio), sentence $((i + 1)): ${sentences[$i]}"
      cat "$work/$dictation-$((i + 1)).pho"
    done
  done
  exit 0
fi

mkdir -p "$ROOT/Waves"
for recording in "${RECORDINGS[@]}"; do
  # shellcheck disable=SC2086
  make_recording $recording
done
