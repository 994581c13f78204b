#!/usr/bin/env bash
# Bakes a clip into Ogg Vorbis at the game's standard level: bake-audio.sh SOURCE OUTPUT
#
# A .abc source is a score, played on the General MIDI sound font ($SOUND_FONT).
# A .sox source is a recipe: each line is a chain of sox effects that makes one layer, and the layers are mixed.
# Comment lines in either may say:
#   bake: music           a stereo loop as long as the score, which must keep one tempo
#   bake: loop SECONDS    an effect that loops at that length
#   bake: level DECIBELS  louder or softer than the standard, for effects that are rare or come in floods
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1
source=$1
output=$2
sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}

rate=32000
music_level=-20  # dBFS, the mean of the whole tune
effect_level=-14 # dBFS, the mean of the loudest 50 ms
ceiling=-2       # dBFS, which leaves room for the encoder's overshoot

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fixed noise makes every bake of a source sound the same.
sox() { command sox -R -V1 "$@"; }

declare -A options=([level]=0)
while read -r _ mark name value; do
    [ "$mark" != bake: ] || options[$name]=$value
done <"$source"

fail() {
    echo "$source: $1" >&2
    exit 1
}

# abc2midi and fluidsynth both carry on after a fault and report success.
play_score() {
    local report
    [ -f "$sound_font" ] || fail "the sound font $sound_font is missing"
    report=$(abc2midi "$source" -o "$work/score.mid")
    ! grep -E 'Error|Warning' <<<"$report" >&2 || fail "the score has faults"
    fluidsynth -niq -r $rate -g 0.3 -C 0 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=0.8 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        -O float -T wav -F "$work/raw.wav" "$sound_font" "$work/score.mid"
}

mix_recipe() {
    local chain inputs=()
    while read -ra chain; do
        [[ ${chain[0]:-#} != \#* ]] || continue
        inputs+=(-v 0.2 "$work/layer${#inputs[@]}.wav")
        sox -r $rate -c 1 -n -b 32 "${inputs[-1]}" "${chain[@]}"
    done <"$source"
    [ ${#inputs[@]} -eq 3 ] || inputs=(-m "${inputs[@]}")
    sox "${inputs[@]}" "$work/raw.wav"
}

# Each track of the MIDI file ends a moment after the last bar line, so the count is rounded down to half a beat.
score_seconds() {
    midi2abc -f "$work/score.mid" -mftext | awk '
        /tempo =/ { tempo = $5 }
        /end of track/ && $1 > beats { beats = $1 }
        END { printf "%.6f", int(beats * 2) / 2 * 60 / tempo }'
}

# What rings on past the end is mixed onto the start, where it will be heard when the loop comes round.
fold_loop() {
    local seconds=$1
    sox "$work/raw.wav" "$work/body.wav" pad 0 1 highpass 35
    sox "$work/body.wav" "$work/tail.wav" trim "$seconds"
    sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/clip.wav" trim 0 "$seconds"
}

trim_effect() {
    sox "$work/raw.wav" "$work/clip.wav" remix - highpass 35 gain -n -6 \
        reverse silence 1 1s -54d fade h 0.02 reverse
}

# Prints the gain that brings the named row of sox's statistics to the target, or the peak to the ceiling.
gain_to() {
    sox "$work/clip.wav" -n pad 0.3 0.3 stats 2>&1 | awk -v row="$1" -v target="$2" -v offset="${options[level]}" \
        -v ceiling=$ceiling '
        /^Pk lev dB/ { room = ceiling - $4 }
        index($0, row) == 1 { gain = target + offset - $4 }
        END { print (gain < room ? gain : room) }'
}

case $source in
*.abc) play_score ;;
*.sox) mix_recipe ;;
*) fail "neither a score nor a recipe" ;;
esac

if [[ -v options[music] ]]; then
    fold_loop "$(score_seconds)"
    gain=$(gain_to "RMS lev dB" $music_level)
else
    if [[ -v options[loop] ]]; then fold_loop "${options[loop]}"; else trim_effect; fi
    gain=$(gain_to "RMS Pk dB" $effect_level)
fi
sox "$work/clip.wav" -C 4 --comment "" -t ogg "$output" gain "$gain"
