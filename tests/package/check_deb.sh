#!/usr/bin/env bash
# Checks the Debian package as a distribution would: lintian without errors,
# the AppStream metadata and the menu entry valid and sharing one id, the
# files where they belong, the icons at their sizes, the dependencies (the
# Qt libraries from the binary, the Korean fonts by hand), and the program's
# --version and --help without any desktop.
#
#   check_deb.sh DEB VERSION APP_ID ARTIFACTS
set -euo pipefail
deb=$1
version=$2
app_id=$3
artifacts=$4

fail() { echo "package.check: $*" >&2; exit 1; }
for tool in lintian appstreamcli desktop-file-validate dpkg-deb identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./setup.sh test installs it)"
done
[ -f "$deb" ] || fail "no package at $deb"
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/lotto-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Name, version and architecture: lotto_<version>_<arch>.deb.
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "lotto_${version}_${arch}.deb" ] \
    || fail "package is named $(basename "$deb"), not lotto_${version}_${arch}.deb"
[ "$(dpkg-deb -f "$deb" Package)" = lotto ] || fail "control names the package $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "control gives version $(dpkg-deb -f "$deb" Version)"
dpkg-deb -I "$deb" control | tee "$artifacts/control.txt"

# Dependencies: shlibdeps found the Qt libraries; the fonts are there by hand.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for need in fonts-nanum libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -qxF "$need" <<<"$names" || fail "Depends lacks $need: $depends"
done
grep -q 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks qt6-wayland"

# lintian: no error (its exit code); the warnings and notes go to the log.
status=0
lintian --info --display-level '>=pedantic' --tag-display-limit 0 --fail-on error "$deb" \
    >"$artifacts/lintian.txt" 2>&1 || status=$?
cat "$artifacts/lintian.txt"
case $status in
0) echo "lintian: $(grep -c '^W: ' "$artifacts/lintian.txt" || true) warnings, no errors" ;;
2) fail "lintian reports errors (see above)" ;;
*) fail "lintian could not check the package (exit code $status)" ;;
esac

# The files: everything required is there, nothing lies outside the places a
# desktop program keeps its files (another program of ours may join bin/).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#/$##' | sort >"$artifacts/files.txt"
required=(
    ./usr/games/lotto
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man6/lotto.6.gz
    ./usr/share/doc/lotto/copyright
    ./usr/share/doc/lotto/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    required+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${required[@]}"; do
    grep -qxF "$file" "$artifacts/files.txt" || fail "the package lacks $file"
done
unexpected=$(grep -Ev '^\.(/usr(/(bin|games)(/[^/]+)?|/share(/applications(/[^/]+\.desktop)?|/metainfo(/[^/]+\.metainfo\.xml)?|/icons(/hicolor(/[0-9]+x[0-9]+(/apps(/[^/]+\.png)?)?)?)?|/man(/man[1-8](/[^/]+\.[1-8]\.gz)?)?|/doc(/lotto(/[^/]+)?)?)?)?)?$' \
    "$artifacts/files.txt" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
echo "files: ${#required[@]} required present, $(wc -l <"$artifacts/files.txt") entries, none unexpected"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"

appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata does not carry the id $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $app_id.desktop"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry does not name the icon $app_id"
grep -qx 'Exec=lotto' "$desktop" || fail "the menu entry does not start lotto"
for lang in '' ' xml:lang="ko"'; do
    grep -q "<summary$lang>" "$metainfo" || fail "the metadata has no summary$lang"
    grep -q "<p$lang>" "$metainfo" || fail "the metadata has no description$lang"
done
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "the metadata has no content rating"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not list release $version"
for shot in slip-after-draw.png panel-after-evaluation.png; do
    grep -q "/docs/$shot</image>" "$metainfo" || fail "the metadata lacks the screenshot $shot"
done

for size in "${sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x${size}" ] || fail "icon $icon is $got, not PNG ${size}x${size}"
done
cp "$root/usr/share/icons/hicolor/256x256/apps/$app_id.png" "$artifacts/icon-256.png"

# --version and --help on a terminal without a desktop.
program="$root/usr/games/lotto"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --version)
[ "$got" = "lotto $version" ] || fail "lotto --version says '$got'"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --help)
for option in --help --help-all --version; do
    grep -q -- "$option" <<<"$help" || fail "lotto --help does not list $option: $help"
done
# Qt's own options are taken before ours: -platform is no unknown option.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" -platform offscreen --version)
[ "$got" = "lotto $version" ] || fail "lotto -platform offscreen --version says '$got'"
all=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --help-all)
grep -q -- '-platform' <<<"$all" || fail "lotto --help-all does not list Qt's -platform: $all"
echo "package $(basename "$deb") checked"
