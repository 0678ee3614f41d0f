# The desktop entry and the AppStream metainfo pass Debian's validators, and every screenshot the
# metainfo names is in packaging/screenshots/, drawn by the scripted runner at the game's size.
#   bash metadata.sh SOURCE_DIR BUILD_DIR
source_dir=$1 build_dir=$2
source "$(dirname "$0")/common.sh"

desktop=$source_dir/packaging/com.pupcare.game.desktop
metainfo=$build_dir/packaging/com.pupcare.game.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Categories=Game;KidsGame;' "$desktop" || fail "the desktop entry is not in Game;KidsGame;"
grep -qx 'Icon=pupcare' "$desktop" || fail "the desktop entry names another icon than the installed pupcare"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"

# Rated for young children: no violence of any kind, nothing bought with money, no gambling.
for attribute in violence-cartoon violence-fantasy violence-realistic violence-bloodshed money-purchasing \
                 money-gambling social-chat; do
  grep -q "id=\"$attribute\">none<" "$metainfo" || fail "the content rating does not say $attribute none"
done

shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|.*/\([^/<]*\)</image>|\1|')
[[ -n $shots ]] || fail "the metainfo names no screenshot"
for shot in $shots; do
  png=$source_dir/packaging/screenshots/$shot
  [[ -f $png ]] || fail "the metainfo names $shot, which packaging/screenshots/ does not have"
  file "$png" | grep -q 'PNG image data, 1096 x 640' || fail "$png is not a 1096 x 640 PNG: $(file "$png")"
done
echo "metadata: the desktop entry and the metainfo validate; screenshots: $(echo $shots)"
