#!/bin/sh
# A hook's time through the relay (wrapper, python3 relay, socket, reply)
# for an ordinary event, median of 50 runs, next to the floor of starting
# /usr/bin/python3 with the two modules the relay cannot do without; both
# are timed in turn in the same run. The socket peer answers every line at
# once, as the hook server does for ordinary events.
#   bench/bench_relay.sh [runs]
set -eu
runs=${1:-50}
src=$(cd "$(dirname "$0")/../src/hooks/relay" && pwd)
exec /usr/bin/python3 -I - "$src" "$runs" <<'PY'
import os, shutil, socket, statistics, subprocess, sys, tempfile, threading, time

src, runs = sys.argv[1], int(sys.argv[2])
root = tempfile.mkdtemp(prefix="bench-relay-")
support = os.path.join(root, "Brimlet")
os.makedirs(support, mode=0o700)
for name in ("bl-hook", "bl-hook.py"):
    shutil.copy(os.path.join(src, name), support)
    os.chmod(os.path.join(support, name), 0o755)

server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(os.path.join(support, "bl.sock"))
server.listen(32)
seen = [0]

def serve():
    while True:
        try:
            conn, _ = server.accept()
        except OSError:
            return
        data = b""
        while b"\n" not in data:
            chunk = conn.recv(65536)
            if not chunk:
                break
            data += chunk
        if data:
            seen[0] += 1
        try:
            conn.sendall(b'{"ok":true}\n')
        except OSError:
            pass
        conn.close()

threading.Thread(target=serve, daemon=True).start()
payload = (b'{"session_id":"9bc89d5e","cwd":"/home/user/project","hook_event_name":"PostToolUse",'
           b'"tool_name":"Bash","tool_input":{"command":"ls"},"tool_response":{"stdout":"a\\nb"}}')
env = {"PATH": "/usr/bin:/bin", "HOME": root}

def timed(cmd):
    t = time.perf_counter()
    subprocess.run(cmd, input=payload, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=False)
    return time.perf_counter() - t

relay, floor = [], []
for _ in range(runs):
    relay.append(timed(["/bin/sh", os.path.join(support, "bl-hook"), "--agent", "codex"]))
    floor.append(timed(["/usr/bin/python3", "-c", "import json, socket"]))
server.close()
time.sleep(0.05)
r, f = statistics.median(relay) * 1000, statistics.median(floor) * 1000
print("relay (ordinary event) median of %d: %.2f ms" % (runs, r))
print("floor (python3 -c 'import json, socket') median of %d: %.2f ms" % (runs, f))
print("ratio: %.3f (target <= 1.2); events received: %d of %d" % (r / f, seen[0], runs))
shutil.rmtree(root, ignore_errors=True)
PY
