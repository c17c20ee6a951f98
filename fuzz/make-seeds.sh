#!/usr/bin/env bash
# Writes the seed corpus of every fuzz target under OUTDIR/<target>/, from the built-in
# grids, saved game states, preference files and the stored texts of the tree.
# Usage: fuzz/make-seeds.sh OUTDIR
set -euo pipefail
out=${1:?usage: fuzz/make-seeds.sh OUTDIR}
src=$(cd "$(dirname "$0")/.." && pwd)
grids=$(ls "$src"/content/grids/*-*.txt)

for t in grid_definition game_state preferences unscramble hex_label grid_id; do
  rm -rf "$out/$t"
  mkdir -p "$out/$t"
done

# Grid definitions: three control bytes (shape, level, move), then the stored lines.
n=0
for g in $grids; do
  n=$((n + 1))
  { printf '\001\003\021'; cat "$g"; } > "$out/grid_definition/$(basename "$g" .txt)"
  { printf '\107\007\052'; cat "$g"; } > "$out/grid_definition/$(basename "$g" .txt)-turned"
done
printf '\000\000\000X,WPJ%%90,XAVUK%%75\n' > "$out/grid_definition/small"

# Saved game states: the grid's index, the level, then the state text.
states=(
  "CF01EFA21EBC3124DAG602505EC24AB03"
  "AC77DH"
  "KKKKKKKK"
  "ABCDEFG01H77K"
  "GGGGGGGGGGGGGGGGGGGGGGGG"
)
i=0
for s in "${states[@]}"; do
  for grid in 0 4 9; do
    i=$((i + 1))
    printf "\\$(printf '%03o' "$grid")\\003%s" "$s" > "$out/game_state/state-$i"
  done
done

# Preference files as the game writes them.
printf 'ver=3.6\r\nlng=2\r\ngri=4\r\ntca=60\r\ntop=10\r\nleft=20\r\nchro=0\r\ncviz=1\r\n' \
  > "$out/preferences/settings"
printf 'ver=3.6\r\ngri=2\r\nlng=2\r\ngv2:A=ABGC\r\ntps2=42\r\nusr=mine\r\n' > "$out/preferences/saved-game"
printf 'gri=3\r\ngv1:A=CF01EFA21EBC3124\r\ngv1:B=DAG602505EC24AB03\r\ntps1=3600\r\ntps5=7\r\nusr=a=b\r\nusr=\r\n' \
  > "$out/preferences/two-pieces"

# Stored texts: the plain lines of the fixed texts (either direction is read).
k=0
while IFS= read -r line; do
  k=$((k + 1))
  printf '%s' "${line#*: }" > "$out/unscramble/text-$k"
done < <(grep -h -v '^#' "$src"/content/texts/*.txt | grep ': ' | head -n 60)

# Labels: every token of the built-in grids, and corner and side forms.
k=0
for token in $(cat $grids | tr ',' '\n' | sort -u | head -n 200) "B:BC" "E:EF" "C:AF" "D:BA" ":D" "CF:C" "A9A3" "x:fa"; do
  k=$((k + 1))
  printf '%s' "$token" > "$out/hex_label/token-$k"
done

# Grid IDs: two the generator made, one cut short and one of a later version.
printf '%s' "Q1CCfBREeTjPECDBMOfREhMCNPNduh" > "$out/grid_id/triangle"
printf '%s' "Q1GG457__vPPARurCESfCktRBCFFBDQOnADPcQYBOFMBCEVFQrYFlCPejQBnCDCAFfEADcBVAONRVCiBSFAnCFDCBuFlEMCMhFDgEBPAFBAvs-H" > "$out/grid_id/hexagon"
printf '%s' "Q1GG457__vPPARurCESfCktRBCFFBDQOnADPcQYB" > "$out/grid_id/cut"
printf '%s' "Q2GG457__vPPARurCESfCktRBCFFBDQOnADPcQYBOFMBCEVFQrYFlCPejQBnCDCAFfEADcBVAONRVCiBSFAnCFDCBuFlEMCMhFDgEBPAFBAvs-H" > "$out/grid_id/later"
