# Renders one picture group: runs its generator, then turns every SVG into the
# file named by the SVG's own name without ".svg" (PNG, or JPG where the name says so).
#   bash render_pictures.sh assets/pictures/GROUP resources
set -euo pipefail
dir=${1%/}
out=$2
if [[ -f $dir/generate.py ]]; then
  python3 "$dir/generate.py"
fi
shopt -s nullglob
count=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for svg in "$dir"/*.svg; do
  name=$(basename "$svg" .svg)
  case ${name,,} in
    *.png)
      rsvg-convert -o "$out/$name" "$svg" ;;
    *.jpg|*.jpeg)
      rsvg-convert -o "$tmp/flat.png" "$svg"
      # JPG has no transparency: flatten onto white, quality 90, no metadata
      convert "$tmp/flat.png" -background white -alpha remove -alpha off -strip -quality 90 "$out/$name" ;;
    *)
      echo "assets: $svg: the name must end in .png.svg or .jpg.svg" >&2; exit 1 ;;
  esac
  count=$((count + 1))
done
echo "pictures/$(basename "$dir"): $count made"
