#!/usr/bin/env bash
# Speaks the croupier's clips into assets/Audios/: "f/0" … "f/37" (37 is "double zero"),
# "f/red", "f/black", "f/odd", "f/even", "f/straightup" (a straight-up win) and
# "betdownplease_f".
# The table starts each announcer clip 1 s after the previous one began, so every clip must
# end within 1 s; the script refuses to write one that does not.
# Needs espeak-ng and sox. Usage: announcer.sh <assets dir> [clip name ...] (only those clips)
set -euo pipefail

out=${1:?usage: announcer.sh <assets dir> [clip name ...]}
shift
only=" $* "
mkdir -p "$out/Audios/f"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# espeak-ng's American voice was the most intelligible of those on Debian; rate 170 wpm and a
# slightly lowered pitch give a calm croupier while keeping the longest, "twenty seven", near 0.9 s.
voice=en-us
rate=170
pitch=40
limit=0.98

words=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen
       fifteen sixteen seventeen eighteen nineteen)
tens=([2]=twenty [3]=thirty)
say_number() {
    local n=$1
    if ((n == 37)); then echo "double zero"
    elif ((n < 20)); then echo "${words[n]}"
    elif ((n % 10 == 0)); then echo "${tens[n / 10]}"
    else echo "${tens[n / 10]} ${words[n % 10]}"
    fi
}

speak() {  # speak <clip name> <text>
    local name=$1 text=$2
    if [[ "$only" != "  " && "$only" != *" $name "* ]]; then return; fi
    espeak-ng -v "$voice" -s "$rate" -p "$pitch" -w "$tmp/raw.wav" "$text"
    # Band-limit to the voice, trim the silence espeak leaves at both ends, soften the edges,
    # then bring every clip to the same peak so numbers and colours sound equally loud.
    sox "$tmp/raw.wav" "$tmp/trim.wav" highpass 90 lowpass 7500 \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
    sox "$tmp/trim.wav" "$tmp/clip.wav" fade t 0.004 -0 0.03 pad 0.01 0.02 norm -1
    local len
    len=$(soxi -D "$tmp/clip.wav")
    if awk -v l="$len" -v m="$limit" 'BEGIN { exit !(l >= m) }'; then
        echo "announcer: \"$text\" lasts ${len}s, over ${limit}s" >&2
        exit 1
    fi
    sox "$tmp/clip.wav" -C 4 "$out/Audios/$name.ogg"
    printf '%-18s %-16s %.3fs\n' "$name" "$text" "$len"
}

for n in $(seq 0 37); do speak "f/$n" "$(say_number "$n")"; done
speak f/red red
speak f/black black
speak f/odd odd
speak f/even even
speak f/straightup "straight up"
speak betdownplease_f "place your bets"
