#!/usr/bin/env bash
# Remakes the files under resources/ from the sources under assets/.
#
#   bash assets/make.sh          every group
#   bash assets/make.sh GROUP    one group: a picture group (assets/pictures/GROUP),
#                                a sound group (assets/sounds/GROUP), "particles" or "fonts"
#
# The made files are committed, so building the game needs none of these tools.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's tools first: check_tools installs them there, and the packing step needs
# Debian's python3 with its python3-pil (a python3 of one's own earlier on PATH has neither).
export PATH="/usr/bin:$PATH"

source assets/tools/check_tools.sh
check_asset_tools

export SOX_OPTS="-R -V2"   # repeatable noise and dither (the same sources make the same bytes); warnings shown
OUT=resources
mkdir -p "$OUT"
only=${1:-}

groups=()
for dir in assets/pictures/*/ assets/sounds/*/; do groups+=("$(basename "$dir")"); done
groups+=(particles fonts)
if [[ -n $only ]] && ! printf '%s\n' "${groups[@]}" | grep -qx -- "$only"; then
  echo "assets: unknown group '$only'; groups are: $(printf '%s\n' "${groups[@]}" | sort -u | tr '\n' ' ')" >&2
  exit 2
fi
wants() { [[ -z $only || $only == "$1" ]]; }

for dir in assets/pictures/*/; do
  group=$(basename "$dir")
  wants "$group" && bash assets/tools/render_pictures.sh "$dir" "$OUT"
done
for dir in assets/sounds/*/; do
  group=$(basename "$dir")
  wants "$group" && bash assets/tools/build_sounds.sh "$dir" "$OUT"
done
if wants particles; then python3 assets/tools/make_particles.py assets/particles "$OUT"; fi
if wants fonts; then bash assets/tools/make_fonts.sh assets/fonts/fonts.tsv "$OUT"; fi
# Every listed PNG picture loses its transparent margins and keeps its whole size in its
# page; a packed picture is left as it is, so this runs over every group each time.
python3 assets/tools/trim_pictures.py assets/manifest "$OUT"
# The pictures of each screen, for loading them ahead of need: made from the
# manifests alone, so it is remade with any group.
python3 assets/tools/picture_index.py assets/manifest "$OUT/picture_groups.tsv"
echo "assets: done${only:+ ($only)}"
