#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program in bin/, the desktop entry (validated, with Korean and English
# names) in share/applications/, the AppStream metadata in share/metainfo/,
# the icons in share/icons/hicolor/. Then starts the installed program, buys,
# saves into the user's documents folder and closes it again.
#
#   install_layout.sh BUILD_DIR ARTIFACTS APP_ID
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
artifacts=$2
app_id=$3

prefix=$(mktemp -d "${TMPDIR:-/tmp}/lotto-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install.layout: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
echo "installed into $prefix:"
(cd "$prefix" && find . -type f | sort)

[ -x "$prefix/bin/lotto" ] || fail "no executable bin/lotto"
desktop="$prefix/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no share/applications/$app_id.desktop"
[ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "no share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no icon $icon"
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x${size}" ] || fail "icon $icon is $got, not PNG ${size}x${size}"
done

grep -qx 'Name=Lotto Simulator' "$desktop" || fail "desktop entry lacks its English name"
grep -qx 'Name\[ko\]=로또 시뮬레이터' "$desktop" || fail "desktop entry lacks its Korean name"
grep -qx 'Exec=lotto' "$desktop" || fail "desktop entry does not start lotto"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
    echo "desktop entry validates"
else
    echo "desktop-file-validate not found (package desktop-file-utils): validation skipped"
fi

# Installed into a prefix, it saves into the documents folder of the user
# running it, not next to itself.
home="$prefix/home"
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/.config LOTTO_E2E_IN_PLACE=1 \
    "$here/run.sh" packaged_road.py "$prefix/bin/lotto" "$artifacts" "$home/Documents"
