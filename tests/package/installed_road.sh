#!/usr/bin/env bash
# Installs the Debian package the way a user does (apt install ./lotto_….deb),
# runs the installed program as a user would (start, buy, save into the
# documents folder, close) and removes the package again, checking that it
# leaves nothing behind.
#
# Installing needs root and a machine without lotto installed already (CI);
# elsewhere the package is unpacked into a temporary root and the unpacked
# program is run instead, which keeps the installed layout.
#
#   installed_road.sh DEB ARTIFACTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
artifacts=$2

fail() { echo "package.installed_road: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package at $deb"
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/lotto-installed.XXXXXX")
installed=""
cleanup() {
    if [ -n "$installed" ]; then
        apt-get -o DPkg::Lock::Timeout=300 purge -y -q lotto >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's#/$##' | grep -v '^$' >"$work/files"
already=$(dpkg-query -W -f='${db:Status-Status}' lotto 2>/dev/null || true)
if [ "$(id -u)" -eq 0 ] && [ "$already" != installed ] && command -v apt-get >/dev/null; then
    # Folders the package brings that were not there before go again on removal.
    while read -r path; do
        [ -e "$path" ] || echo "$path"
    done <"$work/files" >"$work/new"
    installed=yes
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q "$deb" \
        >"$artifacts/apt-install.log" 2>&1 || { cat "$artifacts/apt-install.log"; fail "apt install failed"; }
    [ "$(dpkg-query -W -f='${db:Status-Status}' lotto)" = installed ] || fail "dpkg does not list lotto as installed"
    program=/usr/games/lotto
    [ -x "$program" ] || fail "no program at $program"
    echo "installed $(basename "$deb"); running $program"
else
    echo "not installing (root: $( [ "$(id -u)" -eq 0 ] && echo yes || echo no), lotto already: ${already:-no}):" \
         "running the program unpacked from the package"
    dpkg-deb -x "$deb" "$work/root"
    program=$work/root/usr/games/lotto
fi

# A user whose documents folder does not exist yet.
home=$work/home
mkdir -p "$home"
documents=$home/Documents
HOME=$home XDG_CONFIG_HOME=$home/.config LOTTO_E2E_IN_PLACE=1 \
    "$here/../e2e/run.sh" packaged_road.py "$program" "$artifacts" "$documents"
cp "$documents"/로또번호*.txt "$artifacts/" 2>/dev/null || true

if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -q lotto \
        >"$artifacts/apt-purge.log" 2>&1 || { cat "$artifacts/apt-purge.log"; fail "apt purge failed"; }
    installed=""
    status=$(dpkg-query -W -f='${db:Status-Status}' lotto 2>/dev/null || true)
    [ -z "$status" ] || [ "$status" = not-installed ] || fail "after purge dpkg still lists lotto as $status"
    left=""
    while read -r path; do
        [ -d "$path" ] && [ ! -L "$path" ] && continue  # folders shared with others stay
        [ -e "$path" ] || [ -L "$path" ] && left+=" $path"
    done <"$work/files"
    while read -r path; do
        [ -e "$path" ] && left+=" $path"
    done <"$work/new"
    [ -z "$left" ] || fail "removing the package left behind:$left"
    echo "removed: none of its $(wc -l <"$work/files") paths is left"
fi
echo "the packaged program ran as installed and saved into $documents"
