#!/usr/bin/env python3
# Pebblo hook relay: forwards an agent's hook payload to the Pebblo hook
# socket "bl.sock" beside this file and prints what the agent reads back.
# Standard library only; always exits 0 so a hook never fails the agent.
import json
import os
import socket
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_INPUT = 4 << 20
DENY_MESSAGE = "Denied in Pebblo."
COPILOT_EVENTS = {
    "sessionStart": "SessionStart", "userPromptSubmitted": "UserPromptSubmit",
    "preToolUse": "PreToolUse", "permissionRequest": "PermissionRequest",
    "postToolUse": "PostToolUse", "agentStop": "Stop", "sessionEnd": "SessionEnd",
    "notification": "Notification",
}
COPILOT_TOOLS = {
    "bash": "Bash", "view": "Read", "create": "Write", "edit": "Edit",
    "ask_user": "AskUserQuestion", "task": "Agent", "glob": "Glob", "grep": "Grep",
    "web_fetch": "WebFetch",
}
AGY_EVENTS = {"PreInvocation": "UserPromptSubmit", "PostInvocation": "PostToolUse"}


# Process names of terminal programs, as the hook server's host table knows them.
TERMINALS = {
    "gnome-terminal-server": "gnome-terminal", "gnome-terminal-": "gnome-terminal",
    "konsole": "konsole", "kitty": "kitty", "alacritty": "alacritty", "wezterm-gui": "wezterm",
    "ghostty": "ghostty", "tilix": "tilix", "terminator": "terminator", "xterm": "xterm",
    "uxterm": "xterm", "xfce4-terminal": "xfce4-terminal", "mate-terminal": "mate-terminal",
    "lxterminal": "lxterminal", "qterminal": "qterminal", "terminology": "terminology",
    "urxvt": "urxvt", "rxvt": "urxvt", "urxvtd": "urxvt", "st": "st", "foot": "foot",
    "footclient": "foot", "kgx": "kgx", "gnome-console": "kgx", "guake": "guake",
    "yakuake": "yakuake", "tilda": "tilda", "sakura": "sakura", "warp": "WarpTerminal",
    "warp-terminal": "WarpTerminal", "hyper": "Hyper", "ptyxis": "ptyxis", "ptyxis-agent": "ptyxis",
    "weston-terminal": "weston-terminal",
}
TERM_NAMES = (("xterm-kitty", "kitty"), ("xterm-ghostty", "ghostty"), ("alacritty", "alacritty"),
              ("foot", "foot"), ("wezterm", "WezTerm"), ("st-", "st"), ("rxvt-unicode", "urxvt"))
MULTIPLEXERS = ("tmux", "screen")


def facts_of(env):
    """The terminal and desktop id a set of variables names."""
    term = env.get("TERM_PROGRAM", "")
    if term in MULTIPLEXERS:
        term = ""
    if not term:
        for var, name in (("KITTY_PID", "kitty"), ("ALACRITTY_WINDOW_ID", "alacritty"),
                          ("WEZTERM_PANE", "WezTerm"), ("GNOME_TERMINAL_SCREEN", "gnome-terminal"),
                          ("KONSOLE_VERSION", "konsole"), ("TILIX_ID", "tilix"),
                          ("TERMINATOR_UUID", "terminator"), ("VSCODE_PID", "vscode"),
                          ("VSCODE_IPC_HOOK_CLI", "vscode"), ("VSCODE_GIT_IPC_HANDLE", "vscode"),
                          ("XTERM_VERSION", "xterm"), ("TERMINOLOGY", "terminology")):
            if env.get(var):
                term = name
                break
    if not term:
        value = env.get("TERM", "")
        for prefix, name in TERM_NAMES:
            if value == prefix or value.startswith(prefix if prefix.endswith("-") else prefix + "-"):
                term = name
                break
    bundle = env.get("__CFBundleIdentifier", "")
    if not bundle:
        desktop = os.path.basename(env.get("GIO_LAUNCHED_DESKTOP_FILE", ""))
        bundle = desktop[:-8] if desktop.endswith(".desktop") else desktop
    return term, bundle


def read_proc(pid, name, limit=1 << 16):
    try:
        with open("/proc/%d/%s" % (pid, name), "rb") as f:
            return f.read(limit)
    except OSError:
        return b""


def parent_and_tty(pid):
    data = read_proc(pid, "stat")
    try:
        fields = data[data.rindex(b")") + 2:].split()
        return int(fields[1]), int(fields[4])
    except (ValueError, IndexError):
        return None


def names_of(pid):
    names = [read_proc(pid, "comm").strip().decode(errors="replace")]
    try:
        names.append(os.path.basename(os.readlink("/proc/%d/exe" % pid)))
    except OSError:
        pass
    # A terminal written in Python runs as "python3 /usr/bin/terminator".
    names += [os.path.basename(a.decode(errors="replace"))
              for a in read_proc(pid, "cmdline").split(b"\0")[:2] if a]
    return names


def environ_of(pid):
    env = {}
    for item in read_proc(pid, "environ", 1 << 20).split(b"\0"):
        key, sep, value = item.partition(b"=")
        if sep:
            env[key.decode(errors="replace")] = value.decode(errors="replace")
    return env


def terminal_process(pid):
    """(whether pid runs in a terminal, the program that holds that terminal or 0)."""
    facts = parent_and_tty(pid)
    for _ in range(64):
        if not facts or facts[1] or pid <= 1:
            break
        pid = facts[0]
        facts = parent_and_tty(pid)
    if not facts or not facts[1] or pid <= 1:
        return False, 0
    # The topmost process on that terminal; its parent holds the terminal.
    tty = facts[1]
    for _ in range(64):
        parent = facts[0]
        above = parent_and_tty(parent) if parent > 1 else None
        if not above or above[1] != tty:
            return True, parent if parent > 1 else 0
        facts = above
    return True, 0


def screen_client(sty):
    server, _, session = sty.partition(".")
    clients = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or entry == server:
            continue
        try:
            if os.stat("/proc/" + entry).st_uid != os.getuid():
                continue
        except OSError:
            continue
        argv = [a.decode(errors="replace") for a in read_proc(int(entry), "cmdline").split(b"\0") if a]
        # The session's own process calls itself "SCREEN"; its clients "screen".
        if argv and os.path.basename(argv[0]) == "screen":
            clients.append((int(entry), argv[1:]))
    named = [pid for pid, args in clients if sty in args or session in args or server in args]
    if len(named) == 1:
        return named[0]
    return clients[0][0] if len(clients) == 1 else 0


def multiplexer_client(env):
    """The process of the terminal a tmux or screen session is shown in, or 0."""
    # TMUX names the server of this pane; without it another session's
    # server would answer.
    if env.get("TMUX"):
        import subprocess
        args = ["tmux", "display-message", "-p"]
        if env.get("TMUX_PANE"):
            args += ["-t", env["TMUX_PANE"]]
        try:
            out = subprocess.run(args + ["#{client_pid}"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, timeout=1).stdout
            return int(out.strip() or b"0")
        except (OSError, ValueError, subprocess.SubprocessError):
            return 0
    if env.get("STY"):
        try:
            return screen_client(env["STY"])
        except OSError:
            return 0
    return 0


def host_facts():
    env = os.environ
    multiplexed = bool(env.get("TMUX") or env.get("STY") or env.get("TERM_PROGRAM") in MULTIPLEXERS)
    if multiplexed:
        # The session's own variables may come from whichever terminal started
        # it: ask for the terminal that shows it now.
        client = multiplexer_client(env)
        if client > 0:
            term, bundle = facts_of(environ_of(client))
            if term or bundle:
                return term, bundle
            return terminal_named(client, env)
    term, bundle = facts_of(env)
    if term or bundle:
        return term, bundle
    return terminal_named(os.getpid(), env)


def terminal_named(pid, env):
    on_terminal, holder = terminal_process(pid)
    if holder:
        for name in names_of(holder):
            if name in TERMINALS:
                return TERMINALS[name], ""
    # An interactive terminal that names itself nowhere still is one.
    if on_terminal and env.get("TERM", "dumb") != "dumb":
        return "terminal", ""
    return "", ""


def connect(timeout):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(timeout)
    path = os.path.join(HERE, "bl.sock")
    if len(os.fsencode(path)) < 108:
        s.connect(path)
        return s
    # A folder too deep for sun_path: connect by the relative name.
    back = os.open(".", os.O_RDONLY)
    try:
        os.chdir(HERE)
        s.connect("bl.sock")
    finally:
        os.fchdir(back)
        os.close(back)
    return s


def exchange(payload, wait):
    """Sends one line; with wait > 0 returns the parsed reply line, else None."""
    data = json.dumps(payload, separators=(",", ":"), ensure_ascii=False).encode() + b"\n"
    try:
        s = connect(min(wait, 0.3) if wait else 0.3)
    except OSError:
        return None
    try:
        s.sendall(data)
        if not wait:
            return None
        s.settimeout(wait)
        buf = b""
        while b"\n" not in buf and len(buf) < MAX_INPUT:
            chunk = s.recv(65536)
            if not chunk:
                break
            buf += chunk
        reply = json.loads(buf.split(b"\n", 1)[0] or b"null")
        return reply if isinstance(reply, dict) else None
    except (OSError, ValueError):
        return None
    finally:
        s.close()


def emit(obj):
    sys.stdout.write(json.dumps(obj, separators=(",", ":"), ensure_ascii=False) + "\n")


def decision_of(reply):
    d = reply.get("permissionDecision") if reply else None
    if d in ("allow", "always"):
        return "allow"
    if d == "deny":
        return "deny"
    return None


def print_permission(agent, decision):
    if agent == "copilot":
        emit({"behavior": "allow"} if decision == "allow" else
             {"behavior": "deny", "message": DENY_MESSAGE} if decision == "deny" else {})
    elif decision is None:
        return
    elif agent == "opencode":
        emit({"reply": "once"} if decision == "allow" else {"reply": "reject", "message": DENY_MESSAGE})
    elif agent == "hermes":
        emit({"choice": "once" if decision == "allow" else "deny"})
    elif agent in ("gemini", "antigravity", "amp"):
        return
    else:
        out = {"behavior": decision}
        if decision == "deny":
            out["message"] = DENY_MESSAGE
        emit({"hookSpecificOutput": {"hookEventName": "PermissionRequest", "decision": out}})


def statusline(payload):
    limits = payload.get("rate_limits")
    sid = payload.get("session_id")
    exchange({"pebblo_kind": "statusline", "session_id": sid if isinstance(sid, str) else "",
              "rate_limits": limits if isinstance(limits, dict) else {}}, 0)
    try:
        with open(os.path.join(HERE, "statusline-previous.json"), "rb") as f:
            previous = json.loads(f.read(1 << 20))
        command = previous.get("command") if isinstance(previous, dict) else None
    except (OSError, ValueError):
        return
    if not isinstance(command, str) or not command:
        return
    import signal
    import subprocess
    # Its own process group, so that the kill after 10 s takes the children
    # the former command started too, not only its shell.
    try:
        proc = subprocess.Popen(["/bin/sh", "-c", command], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, start_new_session=True)
    except OSError:
        return
    try:
        out = proc.communicate(RAW, timeout=10)[0]
    except (OSError, subprocess.SubprocessError):
        # Past 10 s (or a failed pipe): the whole group goes, then its pipes
        # are drained so that nothing is left behind.
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except OSError:
            pass
        try:
            proc.communicate()
        except (OSError, ValueError):
            proc.wait()
        return
    sys.stdout.buffer.write(out)


def main(argv):
    agent = ""
    event = ""
    ask = statusmode = False
    i = 0
    while i < len(argv):
        a = argv[i]
        if a == "--agent" and i + 1 < len(argv):
            agent = argv[i + 1]
            i += 1
        elif a == "--ask":
            ask = True
        elif a == "--statusline":
            statusmode = True
        elif not event and not a.startswith("--"):
            event = a
        i += 1
    try:
        payload = json.loads(RAW or b"{}")
    except ValueError:
        payload = {}
    if not isinstance(payload, dict):
        payload = {}
    if statusmode:
        statusline(payload)
        return
    if agent == "copilot":
        name = COPILOT_EVENTS.get(event, event)
        payload["hook_event_name"] = name
        for src, dst in (("sessionId", "session_id"), ("toolName", "tool_name"),
                         ("toolArgs", "tool_input"), ("toolInput", "tool_input"),
                         ("workdir", "cwd")):
            if src in payload and dst not in payload:
                payload[dst] = payload[src]
        tool = payload.get("tool_name")
        if isinstance(tool, str):
            payload["tool_name"] = COPILOT_TOOLS.get(tool, tool)
        args = payload.get("tool_input")
        if isinstance(args, str):
            try:
                payload["tool_input"] = json.loads(args)
            except ValueError:
                pass
    elif agent == "antigravity":
        payload["hook_event_name"] = AGY_EVENTS.get(event, event) or payload.get("hook_event_name", "")
        call = payload.get("toolCall")
        if isinstance(call, dict):
            if "tool_name" not in payload:
                payload["tool_name"] = call.get("name", call.get("toolName", ""))
            if "tool_input" not in payload:
                payload["tool_input"] = call.get("args", call.get("arguments", call.get("input", {})))
    elif event:
        # The installer passes the event under the hook server's name (Gemini
        # CLI sends its own names, such as "BeforeTool").
        payload["hook_event_name"] = event
    if agent and not payload.get("pebblo_agent"):
        payload["pebblo_agent"] = agent
    try:
        payload["term_program"], payload["bundle_id"] = host_facts()
    except Exception:
        # Looking at processes must never cost the agent its event.
        payload["term_program"], payload["bundle_id"] = "", ""
    name = payload.get("hook_event_name")

    if ask:
        if name != "PreToolUse" or payload.get("tool_name") != "AskUserQuestion":
            return
        payload["pebblo_kind"] = "ask_user_question"
        reply = exchange(payload, 125)
        answers = reply.get("answers") if reply and reply.get("permissionDecision") == "answer" else None
        if not isinstance(answers, dict) or not answers:
            return
        updated = dict(payload.get("tool_input") or {})
        updated["answers"] = {str(k): ", ".join(map(str, v)) if isinstance(v, list) else str(v)
                              for k, v in answers.items()}
        emit({"hookSpecificOutput": {"hookEventName": "PreToolUse", "permissionDecision": "allow",
                                     "updatedInput": updated}})
        return
    if name == "PermissionRequest" and agent not in ("gemini", "antigravity", "amp"):
        print_permission(agent, decision_of(exchange(payload, 118)))
        return
    exchange(payload, 0)
    if agent == "antigravity":
        emit({"decision": "ask"} if event == "PreToolUse" else {})
    elif agent == "copilot":
        emit({})
    elif agent == "codex" and name in ("Stop", "SubagentStop"):
        emit({})


if __name__ == "__main__":
    try:
        RAW = sys.stdin.buffer.read(MAX_INPUT)
        main(sys.argv[1:])
        sys.stdout.flush()
    except BaseException:
        pass
    os._exit(0)
