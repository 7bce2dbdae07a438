#!/usr/bin/env bash
# Runs the keyring tests (keyring_it) against a real Secret Service:
# gnome-keyring in a private D-Bus session, unlocked by a test password, with
# HOME and XDG_* in a temporary folder. Works headless and as root.
#   run_with_keyring.sh /path/to/keyring_it
# The password below is a test fixture; it protects an empty throw-away keyring.
set -euo pipefail

SELF=$(readlink -f "$0")
PASSWORD=pebblo-test-keyring

need() { command -v "$1" >/dev/null 2>&1 || { echo "missing $1" >&2; exit 1; }; }

secrets_owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        awk '/uint32/ {print $2}'
}

login_locked() {
    dbus-send --session --print-reply --dest=org.freedesktop.secrets \
        /org/freedesktop/secrets/collection/login org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.Secret.Collection string:Locked 2>/dev/null | awk '/boolean/ {print $3}'
}

# Starts gnome-keyring (replacing a running one when asked) and waits until
# it owns the name and its login collection is unlocked. Only the daemon's own
# pid is trusted: asking the name while nobody owns it would start a locked
# daemon by D-Bus activation.
start_keyring() {
    printf %s "$PASSWORD" | gnome-keyring-daemon --foreground --unlock --components=secrets "$@" \
        >>"$WORK/gnome-keyring.log" 2>&1 &
    local pid=$!
    for _ in $(seq 200); do
        if [ "$(secrets_owner_pid || true)" = "$pid" ] && [ "$(login_locked)" = "false" ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "gnome-keyring did not come up unlocked" >&2
    cat "$WORK/gnome-keyring.log" >&2
    return 1
}

stop_keyring() {
    local pid
    pid=$(secrets_owner_pid || true)
    if [ -n "$pid" ]; then
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    fi
}

inner_keyring() {
    # Every call that could show a prompt or unlock would pass the monitor;
    # Lock is watched too, to show the monitor really sees the traffic.
    dbus-monitor --session "type='method_call',interface='org.freedesktop.Secret.Prompt'" \
        "type='method_call',member='Unlock'" "type='method_call',member='Lock'" \
        "type='signal',interface='org.freedesktop.Secret.Prompt'" >"$WORK/monitor.log" 2>&1 &
    MONITOR=$!
    # A monitor gives up its name once it is watching.
    for _ in $(seq 100); do grep -q 'member=NameLost' "$WORK/monitor.log" 2>/dev/null && break; sleep 0.05; done
    trap 'stop_keyring; kill $MONITOR 2>/dev/null || true' EXIT
    start_keyring
    local rc=0
    if ! dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
        org.freedesktop.Secret.Service.ReadAlias string:default | grep -q '/collection/login"'; then
        echo "FAIL: the default alias is not the login collection" >&2
        rc=1
    fi
    "$BIN" --gtest_filter='KeyringFirst.*' || rc=1
    "$BIN" --gtest_filter='KeyringRestart.*' || rc=1
    PEBBLO_IT_UNLOCK_CMD="$SELF --unlock" "$BIN" --gtest_filter='KeyringLocked.*' || rc=1
    sleep 0.2
    kill "$MONITOR" 2>/dev/null || true
    if grep -Eq 'member=(Prompt|Unlock|Dismiss)|interface=org.freedesktop.Secret.Prompt' "$WORK/monitor.log"; then
        echo "FAIL: a prompt or unlock request went over the bus:" >&2
        grep -E 'member=(Prompt|Unlock|Dismiss)|Secret.Prompt' "$WORK/monitor.log" >&2
        rc=1
    elif ! grep -q 'member=Lock' "$WORK/monitor.log"; then
        echo "FAIL: the bus monitor saw nothing (not even the test's Lock call)" >&2
        rc=1
    else
        echo "ok: no prompt and no unlock request on the bus"
    fi

    # A provider that holds the name but never answers.
    stop_keyring
    start_keyring
    local pid
    pid=$(secrets_owner_pid)
    kill -STOP "$pid"
    "$BIN" --gtest_filter='NoKeyring.*' || rc=1
    kill -CONT "$pid"
    return $rc
}

inner_no_login() {
    # A daemon in a home of its own that has never held a login keyring,
    # started without a password: nothing is unlocked or created.
    local home=$WORK/no-login-home
    mkdir -p "$home"
    dbus-monitor --session "type='method_call',interface='org.freedesktop.Secret.Prompt'" \
        "type='signal',interface='org.freedesktop.Secret.Prompt'" >"$WORK/monitor-no-login.log" 2>&1 &
    NO_LOGIN_MONITOR=$!
    for _ in $(seq 100); do grep -q 'member=NameLost' "$WORK/monitor-no-login.log" 2>/dev/null && break; sleep 0.05; done
    HOME=$home XDG_DATA_HOME=$home/.local/share gnome-keyring-daemon --foreground --components=secrets \
        >>"$WORK/gnome-keyring.log" 2>&1 &
    NO_LOGIN_DAEMON=$!
    trap 'kill $NO_LOGIN_DAEMON $NO_LOGIN_MONITOR 2>/dev/null || true' EXIT
    for _ in $(seq 200); do [ "$(secrets_owner_pid || true)" = "$NO_LOGIN_DAEMON" ] && break; sleep 0.05; done
    local rc=0
    HOME=$home "$BIN" --gtest_filter='KeyringNoDefault.*' || rc=1
    sleep 0.2
    if grep -Eq 'member=(Prompt|Dismiss)|interface=org.freedesktop.Secret.Prompt' "$WORK/monitor-no-login.log"; then
        echo "FAIL: a prompt went over the bus" >&2
        rc=1
    fi
    return $rc
}

if [ "${1:-}" = "--unlock" ]; then
    # Called by the locked-keyring test: a fresh daemon, unlocked.
    WORK=$PEBBLO_IT_WORK
    start_keyring --replace
    exit $?
fi
BIN=$(readlink -f "$1")
case "${2:-}" in
--inner-keyring) WORK=$3; inner_keyring; exit $? ;;
--inner-bare) exec "$BIN" --gtest_filter='NoKeyring.*' ;;
--inner-no-login) WORK=$3; inner_no_login; exit $? ;;
esac

for tool in dbus-run-session dbus-daemon dbus-send dbus-monitor gnome-keyring-daemon; do need "$tool"; done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
export PEBBLO_IT_SECRET="it-secret-$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
export PEBBLO_IT_WORK=$WORK

rc=0
echo "== gnome-keyring on a private session bus"
dbus-run-session -- "$SELF" "$BIN" --inner-keyring "$WORK" || rc=1

echo "== gnome-keyring with no login keyring"
dbus-run-session -- "$SELF" "$BIN" --inner-no-login "$WORK" || rc=1

echo "== a session bus with no Secret Service at all"
cat >"$WORK/bare-session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$WORK</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-run-session --config-file="$WORK/bare-session.conf" -- "$SELF" "$BIN" --inner-bare || rc=1

echo "== no session bus"
DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-such-bus" "$BIN" --gtest_filter='NoKeyring.*' || rc=1

# gnome-keyring keeps the secrets encrypted; nothing may hold them in the clear.
if grep -rlF "$PEBBLO_IT_SECRET" "$HOME" "$XDG_RUNTIME_DIR" 2>/dev/null; then
    echo "FAIL: the secret was found in a plain file (above)" >&2
    rc=1
else
    echo "ok: the secret is in no plain file under the test HOME"
fi
exit $rc
