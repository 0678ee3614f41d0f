# Copies each font the game names from its Debian package, with its licence beside it.
# fonts.tsv: output name, Debian package, font file, licence files (space separated).
#   bash make_fonts.sh assets/fonts/fonts.tsv resources
set -euo pipefail
list=$1
out=$2
while IFS=$'\t' read -r name package font licences; do
  [[ -z $name || $name == \#* ]] && continue
  [[ -f $font ]] || { echo "assets: $font missing; apt-get install -y $package" >&2; exit 1; }
  cp "$font" "$out/$name"
  licence="$out/${name%.*}.LICENSE.txt"
  {
    echo "$name is $(basename "$font") from the Debian package $package, copied unchanged under the name the game loads."
    echo
    for file in $licences; do
      echo "==== $(basename "$file") ===="
      if [[ $file == *.gz ]]; then zcat "$file"; else cat "$file"; fi
      echo
    done
  } >"$licence"
  echo "fonts: $name from $package"
done <"$list"
