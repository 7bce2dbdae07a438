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


def host_facts():
    env = os.environ
    term = env.get("TERM_PROGRAM", "")
    if not term:
        for var, name in (("KITTY_PID", "kitty"), ("ALACRITTY_WINDOW_ID", "alacritty"),
                          ("WEZTERM_PANE", "WezTerm"), ("GNOME_TERMINAL_SCREEN", "gnome-terminal"),
                          ("KONSOLE_VERSION", "konsole"), ("TILIX_ID", "tilix"),
                          ("TERMINATOR_UUID", "terminator"), ("VSCODE_PID", "vscode"),
                          ("VSCODE_IPC_HOOK_CLI", "vscode"), ("VSCODE_GIT_IPC_HANDLE", "vscode"),
                          ("XTERM_VERSION", "xterm")):
            if env.get(var):
                term = name
                break
    bundle = env.get("__CFBundleIdentifier", "")
    if not bundle:
        desktop = os.path.basename(env.get("GIO_LAUNCHED_DESKTOP_FILE", ""))
        bundle = desktop[:-8] if desktop.endswith(".desktop") else desktop
    return term, bundle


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
    import subprocess
    try:
        out = subprocess.run(["/bin/sh", "-c", command], input=RAW, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=10).stdout
    except (OSError, subprocess.SubprocessError):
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
    payload["term_program"], payload["bundle_id"] = host_facts()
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
