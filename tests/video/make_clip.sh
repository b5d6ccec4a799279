#!/usr/bin/env bash
# Makes a test clip with ffmpeg: make_clip.sh OUT RATE SECONDS [WIDTHxHEIGHT] [vfr]
# Each frame shows its own number N in the upper half of the picture as 16 blocks, eight in a row,
# block k bright when bit k of N is set (least significant first), dark when not; the lower half is
# grey. H.264 with B-frames and a keyframe every 2 seconds, with a sine tone for sound. "vfr"
# makes the first second run at RATE and the rest at twice RATE.
set -euo pipefail
out=$1 rate=$2 seconds=$3 size=${4:-320x240} mode=${5:-cfr}
bits="if(lt(Y,H/2),if(mod(floor(N/pow(2,floor(X*8/W)+8*floor(Y*4/H))),2),200,50),128)"
vf="format=gray,geq=lum='$bits',format=yuv420p"
gop=$(awk -v r="$rate" 'BEGIN { split(r, p, "/"); f = p[1] / (p[2] ? p[2] : 1); printf "%d", f * 2 + 0.5 }')
timing=()
if [ "$mode" = vfr ]; then
  one=$(awk -v r="$rate" 'BEGIN { split(r, p, "/"); f = p[1] / (p[2] ? p[2] : 1); printf "%d", f + 0.5 }')
  # Frames 0..one-1 one frame apart at RATE, the rest half a frame apart.
  vf="$vf,settb=1/1000,setpts='if(lt(N,$one),N*2,$one+N)/(2*FRAME_RATE)/TB'"
  timing=(-fps_mode passthrough -enc_time_base 1:1000)
fi
ffmpeg -nostdin -loglevel error -y \
  -f lavfi -i "color=c=gray:s=$size:r=$rate:d=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$seconds" \
  -vf "$vf" "${timing[@]}" -c:v libx264 -preset veryfast -g "$gop" -bf 2 -keyint_min "$gop" \
  -sc_threshold 0 -c:a aac -b:a 64k -shortest "$out"
