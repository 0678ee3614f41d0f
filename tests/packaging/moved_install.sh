# An installed tree (cmake --install) has the usual layout, finds its resources from the
# program's own folder, and keeps working when moved to another prefix; without its resources
# it says where it looked.
#   bash moved_install.sh SOURCE_DIR BUILD_DIR VERSION
source_dir=$1 build_dir=$2 version=$3
source "$(dirname "$0")/common.sh"

cmake --install "$build_dir" --prefix "$scratch/first" >/dev/null
prefix=$scratch/first
for f in bin/pupcare share/pupcare/c_home.png share/pupcare/m_bg.mp3 share/pupcare/p_done.plist \
         share/pupcare/f_DalelandsUncialCondensed.otf share/applications/com.pupcare.game.desktop \
         share/metainfo/com.pupcare.game.metainfo.xml share/icons/hicolor/48x48/apps/pupcare.png; do
  [[ -f $prefix/$f ]] || fail "the installed tree has no $f"
done
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/pupcare.png
  file "$icon" | grep -q "$size x $size" || fail "$icon is not $size x $size: $(file "$icon")"
done
[[ -z $(find "$prefix/share/pupcare" -name 'pupcare_icon_*') ]] || fail "icon pictures are among the game's resources"
[[ ! -e $prefix/bin/pupcare-resources ]] || fail "the build folder's resource note was installed"

[[ $("$prefix/bin/pupcare" --version) == "pupcare $version" ]] || fail "--version says '$("$prefix/bin/pupcare" --version)'"

mv "$scratch/first" "$scratch/moved"
play moved "$scratch/moved/bin/pupcare"
play build "$build_dir/pupcare"
same_play moved build

mv "$scratch/moved/share/pupcare" "$scratch/elsewhere"
set +e
"$scratch/moved/bin/pupcare" --headless --script "$source_dir/demo/menus_to_spa.txt" --data-dir "$scratch/x" \
  >/dev/null 2>"$scratch/missing.err"
status=$?
set -e
[[ $status == 1 ]] || fail "without its resources the program exited with $status"
grep -q "$scratch/moved/share/pupcare" "$scratch/missing.err" || fail "no word of where it looked: $(cat "$scratch/missing.err")"
# --resources still overrides
play override "$scratch/moved/bin/pupcare" --resources "$scratch/elsewhere"
same_play override build
echo "installed tree: moved and played the same as the build folder's program"
