#!/usr/bin/env bash
# Speaks the croupier's clips into assets/Audios/: "f/0" … "f/37" (37 is "double zero"),
# "f/red", "f/black", "f/odd", "f/even", "f/straightup" (a straight-up win), the big-win
# tiers "f/bigwin", "f/hugewin", "f/megawin", and "betdownplease_f".
# The table starts each announcer clip 1 s after the previous one began, so every clip must
# end within 1 s; the script refuses to write one that does not.
# The voice is festival's HTS voice cmu_us_slt_arctic_hts (Debian: festival,
# festvox-us-slt-hts); where it cannot be had, espeak-ng's en-us speaks instead and the script
# says so. Needs sox. Usage: announcer.sh <assets dir> [clip name ...] (only those clips)
set -euo pipefail

out=${1:?usage: announcer.sh <assets dir> [clip name ...]}
shift
only=" $* "
mkdir -p "$out/Audios/f"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

limit=0.98
# Every clip is brought to the same loudness (RMS over the spoken part) so that a number, a
# colour and "place your bets" sound equally loud; a clip whose peaks would pass the ceiling
# is held there instead.
target_rms=-18
peak_ceiling=-1

# The HTS voice at 1.1 times its own pace keeps the longest clip, "twenty seven", near 0.9 s
# and still sounds unhurried.
hts_voice=voice_cmu_us_slt_arctic_hts
hts_rate=1.1
have_hts() {
    command -v text2wave >/dev/null &&
        echo "(begin ($hts_voice) (print 'ok))" | festival --pipe 2>/dev/null | grep -q ok
}
if have_hts; then
    voice=hts
else
    command -v espeak-ng >/dev/null || {
        echo "announcer: neither festival's $hts_voice nor espeak-ng is installed" >&2
        exit 1
    }
    voice=espeak
    echo "announcer: festival's $hts_voice is not installed; speaking with espeak-ng" >&2
fi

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

raw() {  # raw <text> <wav>
    if [[ $voice == hts ]]; then
        echo "$1" | text2wave -eval "($hts_voice)" \
            -eval "(set! hts_engine_params (append hts_engine_params '((\"-r\" $hts_rate))))" \
            -o "$2"
    else
        espeak-ng -v en-us -s 170 -p 40 -w "$2" "$1"
    fi
}

stat() {  # stat <wav> <field of sox stats>
    sox "$1" -n stats 2>&1 | awk -v f="$2" 'index($0, f) == 1 { print $NF }'
}

speak() {  # speak <clip name> <text>
    local name=$1 text=$2
    if [[ "$only" != "  " && "$only" != *" $name "* ]]; then return; fi
    raw "$text" "$tmp/raw.wav"
    # Band-limit to the voice, trim the silence the synthesiser leaves at both ends, soften
    # the edges.
    sox "$tmp/raw.wav" -r 22050 -c 1 "$tmp/trim.wav" highpass 90 lowpass 7500 \
        silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
    sox "$tmp/trim.wav" "$tmp/shaped.wav" fade t 0.004 -0 0.03 pad 0.01 0.02
    local rms peak gain
    rms=$(stat "$tmp/trim.wav" "RMS lev dB")
    peak=$(stat "$tmp/shaped.wav" "Pk lev dB")
    gain=$(awk -v r="$rms" -v p="$peak" -v t="$target_rms" -v c="$peak_ceiling" \
        'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
    sox "$tmp/shaped.wav" "$tmp/clip.wav" gain "$gain"
    local len
    len=$(soxi -D "$tmp/clip.wav")
    if awk -v l="$len" -v m="$limit" 'BEGIN { exit !(l >= m) }'; then
        echo "announcer: \"$text\" lasts ${len}s, over ${limit}s" >&2
        exit 1
    fi
    sox "$tmp/clip.wav" -C 4 "$out/Audios/$name.ogg"
    printf '%-18s %-16s %.3fs  gain %+6.2f dB\n' "$name" "$text" "$len" "$gain"
}

for n in $(seq 0 37); do speak "f/$n" "$(say_number "$n")"; done
speak f/red red
speak f/black black
speak f/odd odd
speak f/even even
speak f/straightup "straight up"
speak f/bigwin "big win"
speak f/hugewin "huge win"
speak f/megawin "mega win"
speak betdownplease_f "place your bets"
