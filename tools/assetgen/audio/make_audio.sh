#!/usr/bin/env bash
# Regenerates every clip under assets/Audios/ (the output is committed, so building the game
# needs none of these tools). Needs sox (with Ogg Vorbis), python3, and festival with
# festvox-us-slt-hts for the croupier (espeak-ng where that voice is missing).
# Usage: tools/assetgen/audio/make_audio.sh [assets dir, default: the repo's assets/]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=${1:-$here/../../../assets}
audios="$assets/Audios"
mkdir -p "$audios"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for tool in sox python3; do
    command -v "$tool" >/dev/null || { echo "make_audio: $tool is missing" >&2; exit 1; }
done

"$here/announcer.sh" "$assets"

# Effects: mono, encoded at a modest quality; they are short.
python3 "$here/effects.py" "$tmp/fx"
for wav in "$tmp"/fx/*.wav; do
    sox "$wav" -C 4 "$audios/$(basename "${wav%.wav}").ogg"
done

# Music: the dry loop, then the room over three copies of it; the middle copy is kept, so the
# reverb tail at its end is the one that also rings into its start and the loop stays seamless.
python3 "$here/music.py" "$tmp/bgm_dry.wav"
n=$(soxi -s "$tmp/bgm_dry.wav")
sox "$tmp/bgm_dry.wav" "$tmp/bgm_dry.wav" "$tmp/bgm_dry.wav" "$tmp/bgm_wet.wav" \
    reverb 35 50 70 100 12 -2 trim "${n}s" "${n}s" gain -n -6
sox "$tmp/bgm_wet.wav" -C 3 "$audios/roulette_bgm.ogg"

du -sh "$audios"
