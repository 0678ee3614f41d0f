# The Debian package: a release build packed with cpack -G DEB depends on the runtime libraries
# only (never a -dev package or a sanitizer), holds only files under /usr and no maintainer
# scripts (installing it writes nothing into anyone's home), and once unpacked into a scratch
# root (dpkg -x) its program plays the same as the build folder's.
#   bash debian_package.sh SOURCE_DIR BUILD_DIR VERSION
source_dir=$1 build_dir=$2 version=$3
source "$(dirname "$0")/common.sh"

package_build=$build_dir/debian-package
cmake -S "$source_dir" -B "$package_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPUPCARE_TESTS=OFF \
  -DPUPCARE_BENCH=OFF -DPUPCARE_SANITIZE=OFF >/dev/null
cmake --build "$package_build" --target pupcare >/dev/null
rm -f "$package_build"/pupcare_*.deb
(cd "$package_build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(ls "$package_build"/pupcare_"$version"_*.deb) || fail "cpack made no pupcare_${version}_*.deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "the package does not depend on $lib"
done
if grep -Eq -- '-dev( |,|$)|libasan|libubsan|libgtest|libbenchmark|cmake|ninja' <<<"$depends"; then
  fail "the package depends on a build-only package"
fi
[[ $(dpkg-deb -f "$deb" Package) == pupcare && $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
  fail "the package is not pupcare $version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"

members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $members == "control md5sums " ]] || fail "the package has control files beyond control and md5sums: $members"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
outside=$(grep -Ev '^\./(usr(/.*)?)?$' <<<"$contents" || true)
[[ -z $outside ]] || fail "the package installs outside /usr: $outside"
for f in usr/bin/pupcare usr/share/pupcare/c_home.png usr/share/applications/com.pupcare.game.desktop \
         usr/share/metainfo/com.pupcare.game.metainfo.xml usr/share/icons/hicolor/256x256/apps/pupcare.png; do
  grep -qx "\./$f" <<<"$contents" || fail "the package has no /$f"
done

dpkg -x "$deb" "$scratch/root"
[[ $("$scratch/root/usr/bin/pupcare" --version) == "pupcare $version" ]] || fail "--version of the packaged program"
play packaged "$scratch/root/usr/bin/pupcare"
play build "$build_dir/pupcare"
same_play packaged build
echo "package $(basename "$deb"): installed into a scratch root and played the same as the build folder's program"
