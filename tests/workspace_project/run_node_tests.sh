#!/usr/bin/env bash
# Runs the workspace project's node tests in a private D-Bus session with an
# unlocked gnome-keyring, so the server's keyring calls meet a real Secret
# Service. HOME and XDG_* point into a temporary folder.
#   run_node_tests.sh <workspace dir> <test file>...
# The password below is a test fixture; it protects an empty throw-away keyring.
set -euo pipefail

WS=$1
shift
case " $* " in
*pages.test.mjs*|*chat_island.test.mjs*|*languages.test.mjs*)
    if ! command -v chromium >/dev/null 2>&1 && ! command -v chromium-browser >/dev/null 2>&1; then
        echo "SKIPPED: Chromium is not installed (apt install chromium); the page tests need it."
        exit 77
    fi ;;
esac
if [ "${1:-}" != "--inside" ]; then
    WORK=$(mktemp -d)
    trap 'rm -rf "$WORK"' EXIT
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
           XDG_STATE_HOME="$WORK/home/.local/state" XDG_RUNTIME_DIR="$WORK/run" WORK
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$WORK/dbus-services" && chmod 700 "$XDG_RUNTIME_DIR"
    # A bus that starts nothing by itself: Chromium asks for the desktop
    # portals, which would outlive the test and keep its output open.
    cat >"$WORK/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$WORK</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$WORK/dbus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-run-session --config-file="$WORK/session.conf" -- "$0" "$WS" --inside "$@"
    exit $?
fi
shift

secrets_owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        awk '/uint32/ {print $2}'
}

printf %s pebblo-test-keyring | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$WORK/gnome-keyring.log" 2>&1 &
KEYRING=$!
trap 'kill $KEYRING 2>/dev/null || true' EXIT
# Only the daemon's own pid counts: asking for the name while nobody owns it
# would start a locked one by D-Bus activation.
for _ in $(seq 200); do
    [ "$(secrets_owner_pid || true)" = "$KEYRING" ] && break
    sleep 0.05
done
if [ "$(secrets_owner_pid || true)" != "$KEYRING" ]; then
    echo "gnome-keyring did not come up" >&2
    cat "$WORK/gnome-keyring.log" >&2
    exit 1
fi
export PEBBLO_TEST_KEYRING=1
cd "$WS"
rc=0
node --test "$@" || rc=$?
exit $rc
