#!/bin/sh
# The real program under a private Xvfb with openbox, holding a Codex
# permission request for Bash on its card while four clients stream
# ordinary PreToolUse/PostToolUse events through its socket, each client
# an agent pill of its own. Prints the round trip p50/p99 (connect, line,
# acknowledgement), the events the program processed per second while
# the stream ran (its log names every PreToolUse tool it handled; each
# event carries a tool name of its own), the lost and misrouted ones,
# resident memory at the start, at the end and 10 s after, and whether
# Allow clicked on the real window through XTest reaches the held relay,
# halfway through the stream and, for a second request held from then on,
# after it.
#   bench/bench_hook_stream.sh [--seconds N] [--rate EVENTS_PER_S] [path-to-pebblo]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec /usr/bin/python3 -I -u - "$here" "$@" <<'PY'
import json, os, shutil, socket, statistics, subprocess, sys, tempfile, threading, time

here = sys.argv[1]
args = sys.argv[2:]
seconds, rate, program = 60.0, 1000.0, os.path.join(here, "..", "build", "src", "app", "pebblo")
while args:
    a = args.pop(0)
    if a == "--seconds":
        seconds = float(args.pop(0))
    elif a == "--rate":
        rate = float(args.pop(0))
    else:
        program = a
program = os.path.abspath(program)
fixtures = os.path.join(here, "..", "tests", "fixtures", "agents")
clients = 4

root = tempfile.mkdtemp(prefix="bench-stream-")
home = os.path.join(root, "home")
runtime = os.path.join(root, "run")
os.makedirs(home)
os.makedirs(runtime, mode=0o700)
env = {k: v for k, v in os.environ.items()
       if k not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "PULSE_SERVER")}
env.update({"HOME": home, "XDG_CONFIG_HOME": home + "/.config", "XDG_DATA_HOME": home + "/.local/share",
            "XDG_STATE_HOME": home + "/.local/state", "XDG_RUNTIME_DIR": runtime, "LC_ALL": "C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + runtime + "/no-bus"})
procs = []
import signal
signal.signal(signal.SIGTERM, lambda *a: sys.exit(1))

def cleanup():
    if not procs:
        return
    for p in reversed(procs):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
    del procs[:]
    shutil.rmtree(root, ignore_errors=True)

import atexit
atexit.register(lambda: cleanup())

def fail(msg):
    print("FAILED: " + msg, flush=True)
    cleanup()
    sys.exit(1)

r, w = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                        pass_fds=(w,), stderr=subprocess.DEVNULL)
procs.append(xvfb)
os.close(w)
display = ""
with os.fdopen(r) as f:
    display = ":" + f.readline().strip()
env["DISPLAY"] = display
procs.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
time.sleep(0.5)
app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
launched = time.monotonic()
procs.append(app)

support = home + "/.local/share/Brimlet"
sock = support + "/bl.sock"
log = home + "/.local/state/Brimlet/bl.log"

def wait_for(pred, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if pred():
            return True
        time.sleep(0.05)
    return pred()

if not wait_for(lambda: os.path.exists(sock) and os.path.exists(support + "/bl-hook"), 30):
    fail("no hook socket")

def rss_mib():
    with open("/proc/%d/status" % app.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return -1

def xdo(*a):
    subprocess.run(["xdotool"] + list(a), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

# The log restarts at 1 MB: it is followed by descriptor, so that the
# lines of a file unlinked between two reads are still read to its end.
class LogFollower:
    def __init__(self):
        self.fd, self.ino, self.rest, self.lines = None, None, b"", []

    def poll(self):
        try:
            ino = os.stat(log).st_ino
        except OSError:
            ino = None
        if self.fd is not None:
            self.drain()
            if ino != self.ino:
                os.close(self.fd)
                self.fd = None
        if self.fd is None and ino is not None:
            self.fd, self.ino, self.rest = os.open(log, os.O_RDONLY), ino, b""
            self.drain()

    def drain(self):
        while True:
            chunk = os.read(self.fd, 1 << 20)
            if not chunk:
                break
            data = self.rest + chunk
            parts = data.split(b"\n")
            self.rest = parts.pop()
            self.lines.extend(parts)

follower = LogFollower()
follower.poll()

def payload(name, **extra):
    with open(os.path.join(fixtures, "codex.%s.json" % name), "rb") as f:
        p = json.load(f)
    p.update(extra)
    return p

# The held request, through the relay the program wrote, as Codex runs it.
held = subprocess.Popen(["/bin/sh", support + "/bl-hook", "--agent", "codex"], env=env,
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
procs.append(held)
held.stdin.write(json.dumps(payload("PermissionRequest.Bash")).encode())
held.stdin.close()
held.stdin = None

def seen(text):
    follower.poll()
    return any(text in l for l in follower.lines)

if not wait_for(lambda: seen(b"PermissionRequest Bash [agent_codex]"), 15):
    fail("the permission request did not reach the program")
def start_held(session):
    p = subprocess.Popen(["/bin/sh", support + "/bl-hook", "--agent", "codex"], env=env,
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    procs.append(p)
    p.stdin.write(json.dumps(payload("PermissionRequest.Bash", session_id=session)).encode())
    p.stdin.close()
    p.stdin = None
    return p
def count_seen(text):
    follower.poll()
    return sum(1 for l in follower.lines if text in l)
time.sleep(3)  # the card opens and settles
if held.poll() is not None:
    fail("the held relay ended before any decision: %s" % held.stdout.read().decode(errors="replace"))

def click_allow():
    # The person clicks Allow on the card.
    xdo("mousemove", "640", "10")
    time.sleep(0.3)
    xdo("mousemove", "567", "88")
    time.sleep(0.3)
    xdo("click", "1")

def decision_of(p):
    out = p.stdout.read()
    p.wait()
    return json.loads(out.decode().strip() or "null")
ALLOW = {"hookSpecificOutput": {"hookEventName": "PermissionRequest", "decision": {"behavior": "allow"}}}

def send(line):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(10)
    t = time.perf_counter()
    s.connect(sock)
    s.sendall(line)
    buf = b""
    while b"\n" not in buf:
        chunk = s.recv(4096)
        if not chunk:
            break
        buf += chunk
    s.close()
    return time.perf_counter() - t, buf

# Warm-up: each pill made once before anything is measured.
for c in range(clients):
    p = payload("SessionStart", session_id="bench-session-%d" % c, pebblo_agent="bench%d" % c,
                term_program="", bundle_id="")
    send(json.dumps(p).encode() + b"\n")
# The web workspace warms up after the greeting (at the latest 10 s after
# the start) and its page takes tens of MiB: the start figure is read 20 s
# after the start at the earliest, once memory has settled (five seconds
# within 2 MiB), at most a minute later.
settle = []
deadline = time.monotonic() + 60
while time.monotonic() < deadline:
    settle.append(rss_mib())
    window = settle[-6:]
    if time.monotonic() - launched >= 20 and len(window) == 6 and max(window) - min(window) < 2:
        break
    time.sleep(1)
rss_start = rss_mib()
print("resident memory settled at %.1f MiB, %.0f s after the start" % (rss_start, time.monotonic() - launched),
      flush=True)
follower.poll()
follower.lines = []

per_client = int(seconds * rate / clients)
interval = clients / rate
rtts = [[] for _ in range(clients)]
errors = [0] * clients

def client(c):
    pre = payload("PreToolUse.Bash", session_id="bench-session-%d" % c, pebblo_agent="bench%d" % c,
                  term_program="", bundle_id="")
    post = payload("PostToolUse.Bash", session_id="bench-session-%d" % c, pebblo_agent="bench%d" % c,
                   term_program="", bundle_id="")
    start = time.perf_counter() + c * interval / clients
    for i in range(per_client):
        due = start + i * interval
        now = time.perf_counter()
        # A stalled program must not hold the benchmark for ever: what is
        # left unsent by then counts as not sent.
        if now > start + seconds + 60:
            break
        if due > now:
            time.sleep(due - now)
        body = pre if i % 2 == 0 else post
        # Every step names its client and number: the log shows which arrived.
        body["tool_name"] = "S%d-%d" % (c, i)
        try:
            rtt, reply = send(json.dumps(body).encode() + b"\n")
            if not reply.startswith(b"{"):
                errors[c] += 1
            rtts[c].append(rtt)
        except OSError:
            errors[c] += 1

threads = [threading.Thread(target=client, args=(c,)) for c in range(clients)]
t0 = time.perf_counter()
for t in threads:
    t.start()
peak = rss_start
samples = []
clicked_during = None
answered_during = None
held2 = None
while any(t.is_alive() for t in threads):
    time.sleep(0.2)
    if clicked_during is None and time.perf_counter() - t0 >= seconds / 2:
        click_allow()
        clicked_during = time.perf_counter() - t0
    if clicked_during is not None and answered_during is None and held.poll() is not None:
        answered_during = (decision_of(held), time.perf_counter() - t0 - clicked_during)
        # A card is held for the rest of the stream too.
        held2 = start_held("bench-held-after")
    follower.poll()
    now_rss = rss_mib()
    peak = max(peak, now_rss)
    if not samples or time.perf_counter() - t0 >= samples[-1][0] + 5:
        samples.append((time.perf_counter() - t0, now_rss))
elapsed = time.perf_counter() - t0
follower.poll()
processed_during = sum(1 for l in follower.lines if b" PreToolUse S" in l) * 2
rss_end = rss_mib()

# The rest that was queued: up to 60 s more for the program to handle it.
expected = {("S%d-%d" % (c, i)).encode() for c in range(clients) for i in range(0, per_client, 2)}
def handled():
    follower.poll()
    return {l.rsplit(b"PreToolUse ", 1)[1] for l in follower.lines if b" PreToolUse S" in l}
wait_for(lambda: expected <= handled(), 60)
drained = time.perf_counter() - t0
got = handled()
time.sleep(max(0.0, 10 - (time.perf_counter() - t0 - elapsed)))
rss_after = rss_mib()

# Each client's steps in its own order: any out of order or foreign would
# be a misrouted one.
order_faults = 0
last = {}
for l in follower.lines:
    if b" PreToolUse S" not in l:
        continue
    c, i = l.rsplit(b"PreToolUse S", 1)[1].split(b"-")
    if int(i) <= last.get(c, -1):
        order_faults += 1
    last[c] = int(i)

# The second request, held from the first one's answer to the end of the
# stream, is allowed with a click after it.
decision = None
if held2 is not None:
    click_allow()
    if wait_for(lambda: held2.poll() is not None, 15):
        decision = decision_of(held2)

all_rtts = sorted(x for r in rtts for x in r)
sent = sum(len(r) for r in rtts)
def pct(q):
    return all_rtts[min(len(all_rtts) - 1, int(q * len(all_rtts)))] * 1000 if all_rtts else float("nan")
print("stream: %d clients, %.0f events/s asked for %.1f s; sent %d of %d in %.1f s (%.0f/s), socket errors %d"
      % (clients, rate, seconds, sent, per_client * clients, elapsed, sent / elapsed, sum(errors)))
print("round trip: p50 %.3f ms, p99 %.3f ms, max %.3f ms" % (pct(0.5), pct(0.99), pct(1.0)))
print("processed while streaming: %.0f events/s; all handled %.1f s after the start" % (processed_during / elapsed, drained))
print("lost: %d of %d PreToolUse steps; out of order or foreign: %d" % (len(expected - got), len(expected), order_faults))
print("resident memory: start %.1f MiB, peak %.1f MiB, end %.1f MiB, 10 s after %.1f MiB"
      % (rss_start, peak, rss_end, rss_after))
print("resident memory every 5 s: " + ", ".join("%.0f s %.0f" % x for x in samples))
if answered_during is None:
    print("allow clicked during the stream (at %s s) reached the held relay: no" % clicked_during)
else:
    print("allow clicked during the stream (at %.1f s) reached the held relay: %s, %.2f s after the click (%s)"
          % (clicked_during, "yes" if answered_during[0] == ALLOW else "no", answered_during[1],
             json.dumps(answered_during[0])))
print("allow clicked after the stream on the request held since reached its relay: %s (%s)"
      % ("yes" if decision == ALLOW else "no", json.dumps(decision)))
cleanup()
PY
