<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Make small</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;; the actions are: %2</source>
        <translation>unknown action &apos;%1&apos;; the actions are: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--action&apos; goes alone</source>
        <translation>option &apos;--action&apos; goes alone</translation>
    </message>
    <message>
        <source>Usage: pebblo [--settings]
       pebblo --workspace [--root &lt;folder&gt;] [--node &lt;program&gt;]
       pebblo --action &lt;name&gt;

Starts Pebblo, the island at the top of the screen for your AI coding agents.
When Pebblo is already running, opens its island instead.

Options:
  --settings         open the settings window (of the running Pebblo, if any)
  --workspace        open the web workspace on its own, at a screen edge,
                     without the island
  --root &lt;folder&gt;    the workspace&apos;s project folder (implies --workspace)
  --node &lt;program&gt;   the node program that runs the workspace&apos;s server
                     (implies --workspace)
  --action &lt;name&gt;    have the running Pebblo do what that global shortcut does
                     (the desktop&apos;s own key bindings run this); the names:
</source>
        <translation>Usage: pebblo [--settings]
       pebblo --workspace [--root &lt;folder&gt;] [--node &lt;program&gt;]
       pebblo --action &lt;name&gt;

Starts Pebblo, the island at the top of the screen for your AI coding agents.
When Pebblo is already running, opens its island instead.

Options:
  --settings         open the settings window (of the running Pebblo, if any)
  --workspace        open the web workspace on its own, at a screen edge,
                     without the island
  --root &lt;folder&gt;    the workspace&apos;s project folder (implies --workspace)
  --node &lt;program&gt;   the node program that runs the workspace&apos;s server
                     (implies --workspace)
  --action &lt;name&gt;    have the running Pebblo do what that global shortcut does
                     (the desktop&apos;s own key bindings run this); the names:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         show this help and exit
  --version          show the version and exit
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo is not running.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>there is no session bus, so the running Pebblo cannot be asked.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo is not running on this session bus.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action &apos;%1&apos;.</source>
        <translation>the running Pebblo does not know the action &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>the running Pebblo did not answer (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo needs an X11 display, and DISPLAY is not set.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo cannot open the X11 display &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Hide completely (bring it back from the tray icon)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Hide completely</translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>%1s</source>
        <comment>seconds, on the auto-close choices</comment>
        <translation>%1s</translation>
    </message>
    <message>
        <source>Abrir Cuentas</source>
        <translation>Open Accounts</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>needs permission</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>No calls scheduled</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Ask a question</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Send by email</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Too many hits at once.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Give me a sec — back to work in three seconds.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Dictation language</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Other languages</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Diff too large</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>No changes</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>Nothing running right now.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Drop a file or window, or ask me anything.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Ask Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>stopped on an error</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Turn stopped.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code finished</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nothing here</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>New email</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code is asking</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Reply in terminal</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Your answer…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Open Tasks</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Close side panel</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>What do you want to do with it?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Session finished</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Open Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>Open terminal</translation>
    </message>
    <message>
        <source>The agent&apos;s turn stopped on an error.</source>
        <translation>The agent&apos;s turn stopped on an error.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln contribution</numerusform>
            <numerusform>%Ln contributions</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>No contributions</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>My PRs</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>To review</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln item</numerusform>
            <numerusform>%1 · %Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>all green</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>no repos</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>Default branch CI</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Total stars</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositories</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>This card is not available in this version yet.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Web access</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Playing · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Not playing</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Hooks installed</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks not installed</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Ready · no setup needed</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Key not configured</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Connected · last run succeeded</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Connected · last run failed</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Connected · loading…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Record screen</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>Watch video</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Open Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Open Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Open Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>Chat with %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Connect your workspace and search pages from Accounts.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Sign in with your account from Accounts.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Deployments</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Emails</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>just now</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>Sending mail from the island is not available yet.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>The chat page is not available yet.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>The web workspace is not available yet.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Island settings are not available yet: use the settings window.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>The wardrobe is not available yet.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>The weekly recap is not available yet.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 hours</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>Drop your files here</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>with %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>Missing recipient.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Docs</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Auto-close · %1s</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME does not let Pebblo bring the terminal forward; open it yourself.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connected · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Key configured · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln open</numerusform>
            <numerusform>%Ln open</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 today</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>The task list cannot be read (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>No open tasks</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME does not let Pebblo see which window is under Nubbo, so Nubbo stays on the desktop and attaches none.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 is ready.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 could not be copied.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Uploading %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Ask a question about it</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>%1 could not be copied</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 is ready</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Unmute</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Move the island</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Drag to move the island</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>no new mail</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 unread</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 unread</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>No Google accounts connected</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>No new mail</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Microphone level</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Choose the screen to record</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Allow Pebblo to control Music</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>Volume %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Codex plan</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Resets</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Claude plan</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>Waiting for the first reading</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>just now</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 min ago</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 h ago</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 hours</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>resetting</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>in %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>Your week with agents</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>No agent activity last week</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>coding</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>file</numerusform>
            <numerusform>files</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>commands</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Share image</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>TIME CODING WITH AGENTS</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>SESSIONS</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>FILES</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>Top agent</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>Top project</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Busiest day</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Longest session</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>lines</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>question</numerusform>
            <numerusform>questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Choose the screen in the picker when you press Record.</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Camera in a corner</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>The camera will be included in the video. It is saved in the Videos/Pebblo folder.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>The screen picker cannot be opened.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>No camera is available.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>The camera could not start.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Stop and save recording</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo is recording the screen</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Screen and voice · saved locally</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Preparing recording…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>There is no way to record the screen on this system.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Recording cancelled</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Allow the microphone in the system&apos;s privacy settings or turn Voice off.</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Allow the camera in the system&apos;s privacy settings or turn Camera off.</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Starting recording…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Partial file: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Recording interrupted</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Saving recording…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>The save was not confirmed.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Recording screen and voice</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Recording the screen</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>The destination file changed during the recording; it was not replaced.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Could not save: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Recoverable file: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>The previous recording was interrupted. It was saved in: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>The previous recordings were interrupted. They were saved in: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>An interrupted recording could not be named. Recoverable file: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Recording recovered</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Preparation cancelled when the application quit.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Recording cancelled when the application quit.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>PipeWire cannot be started.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Pebblo cannot connect to PipeWire to receive the screen.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>The shared screen cannot be received (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>The screen stopped being shared before the recording began.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>The desktop has sent no picture of the screen.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>The shared screen was lost: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>There is no session bus: the screen cannot be asked of the desktop.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>You cancelled the recording in the desktop&apos;s dialog.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>The desktop did not give access to the screen.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>The screen capture portal did not open a session.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>The desktop shared no screen.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>The desktop closed the capture session.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>The portal did not give access to PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>This desktop offers no screen recording through the portal (xdg-desktop-portal with ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>The screen capture portal does not answer.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>The screen capture portal failed: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>The capture is already running.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Recording cancelled before it began.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>The screen you pick in the desktop&apos;s dialog</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Record screen</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Recording options</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>No microphone</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Stop and save the recording</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Pebblo account</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Sign in to have the same tasks on this computer and on your other computers (Windows included). Pebblo does not ask for it at start-up.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sync now</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Create a new account</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Invitation code</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Create account and sign in</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Choose the tools you use. Pebblo only shows what you declare here.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Answer questions and permissions from terminal sessions in the island</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Requires a newer version of Hermes — run: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Shows your Codex plan usage (weekly limit and free resets left) in the island&apos;s header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Show Codex plan in the island</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude and Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Use your Claude and Codex accounts with their subscription from Sessions.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Open accounts</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Local model servers</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Chat model</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Provider keys</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Anthropic API key  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Google AI API key  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>OpenAI API key  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Anthropic model, e.g. claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Use model</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude without Pro or Max (API key)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>Claude Code&apos;s “Connect” needs a Pro or Max plan. Without one, paste a key from console.anthropic.com: it is paid per use and Pebblo shows the cost before Organise. It is never used unless you save it here.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Key saved (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Save model</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Save and check</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Remove key</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google and Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>Any Google account (Gmail or work), and several at once. Nubbo tells you about new mail: only sender and subject, never the content.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Connect with Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Add another Google account…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>Each app has its own mascot. Choose up to eight in Active pills.</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Character animations</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>Reduce motion is on in your desktop settings. The character stays still.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Turn animations off to keep the character visible and still.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Enable sounds</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Open sounds folder</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Reload sounds</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n custom</numerusform>
            <numerusform>%n custom</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo&apos;s sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Drop a file named like one of Nubbo&apos;s sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Behavior</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Open on hover</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Close after</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>s inactive</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Hide after</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>min without movement</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Show Nubbo on</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor&apos;s screen while it is closed.</source>
        <translation>Nubbo sits in a small bar at the top of the screen. Follow the mouse moves it to your cursor&apos;s screen while it is closed.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Reset position</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Tasks panel: drag its edges to resize it</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Reset size</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Open the island and drag the arrows icon in its header to move it.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Show island with shortcut</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>presses this → island opens</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Start Pebblo when I log in</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Weekly recap</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Keep a history of my coding sessions</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Hide project names in shared images</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Restart Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>Applies on next launch</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Load list</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>Watching %1 of %2</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Vercel</source>
        <translation>Vercel</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Conectar con GitHub…</source>
        <translation>Connect with GitHub…</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Stripe</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Notion</source>
        <translation>Notion</translation>
    </message>
    <message>
        <source>Conectar con Notion…</source>
        <translation>Connect with Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Work and productivity</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>ClickUp</source>
        <translation>ClickUp</translation>
    </message>
    <message>
        <source>HubSpot</source>
        <translation>HubSpot</translation>
    </message>
    <message>
        <source>Calendly</source>
        <translation>Calendly</translation>
    </message>
    <message>
        <source>Airtable</source>
        <translation>Airtable</translation>
    </message>
    <message>
        <source>DocuSign</source>
        <translation>DocuSign</translation>
    </message>
    <message>
        <source>Figma</source>
        <translation>Figma</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Pagos y facturación</source>
        <translation>Payments and billing</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Ask for an improvement or report a bug</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>It reaches Pebblo&apos;s maintainer together with your username, the version and the system. You need to be signed in to Pebblo account (General).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>Everyone&apos;s requests</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Your requests</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Nobody has sent requests yet.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>You have not sent any yet.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Reply to the sender</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Reply: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Press keys…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>With the Tasks panel open and while not typing in a field.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo&apos;s service has not started yet.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Signed in as **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Syncs by itself every 5 minutes and a few seconds after each change. Last: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Tasks synced.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Signed out.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Key removed.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Not possible yet: Pebblo still has to be registered with Google (done only once). As soon as it is, this button will open Google&apos;s sign-in.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Choose the account in the browser.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Improvement</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Sent. You will see here when it is handled.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>This request cannot be saved: it has no valid identifier.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Screen with the island</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Main screen (panel)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Follow the mouse</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Saved screen (not connected)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Island position: moved by you</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Island position: top centre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks not installed</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Plugin not installed</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Key not configured</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Type the n8n URL and API key first.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ No n8n workflows found.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Type the Vercel token first.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ No Vercel projects found.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Pebblo Settings</translation>
    </message>
    <message>
        <source>hooks.claude-code.title</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>hooks.gemini.title</source>
        <translation>Gemini CLI</translation>
    </message>
    <message>
        <source>hooks.antigravity.title</source>
        <translation>Antigravity</translation>
    </message>
    <message>
        <source>hooks.codex.title</source>
        <translation>Codex</translation>
    </message>
    <message>
        <source>hooks.copilot.title</source>
        <translation>Copilot CLI</translation>
    </message>
    <message>
        <source>hooks.muse.title</source>
        <translation>Muse Code</translation>
    </message>
    <message>
        <source>plugin.opencode.title</source>
        <translation>OpenCode</translation>
    </message>
    <message>
        <source>plugin.amp.title</source>
        <translation>Amp</translation>
    </message>
    <message>
        <source>plugin.hermes.title</source>
        <translation>Hermes Agent</translation>
    </message>
    <message>
        <source>plan.title</source>
        <translation>Plan usage</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Off: Claude Code sessions in a terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm and the others, also inside tmux or screen) show in the island, but their questions and permission requests are asked in the terminal. On: the island shows them first, and the terminal waits until you answer there or close the island (up to 2 min). Sessions in VS Code and Cursor always ask in the island.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Pebblo&apos;s Claude Code hooks are out of date.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Update hooks</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Install hooks</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Confirm and write</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Review the proposed file, then confirm to write it.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Install plugin</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Review the plugin file, then confirm.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Gemini CLI hooks installed</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Antigravity hook installed</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Codex hooks installed</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Copilot hooks installed</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Muse Code hooks installed</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>OpenCode plugin installed</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Amp plugin installed</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Hermes plugin installed</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Answer Hermes approvals in the island</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes asks for approval in the island, and falls back to its own prompt.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes asks for approval in its terminal.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Claude Code hooks written to settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Claude Code hooks removed.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Integration keys saved to the keyring.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Chat keys saved to the keyring.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>The keyring did not take these items, nothing else was written for them: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Watched workflows</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Watched projects</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>No keyring is running (Secret Service), so keys cannot be saved. Pebblo never writes them to a plain file: start GNOME Keyring, KWallet or KeePassXC and open this window again.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ The address must start with http:// or https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ does not answer at %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ lists no chat models.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>Connected: %n model.</numerusform>
            <numerusform>Connected: %n models.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>Local model servers cannot be listed in this build.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Gemini CLI hooks installed.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Gemini CLI hooks removed.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Antigravity hook installed.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Antigravity hook removed.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Codex hooks installed.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Codex hooks removed.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex trusts Pebblo&apos;s hooks now.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex trusts these hooks and runs them.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Trust in Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex did not list Pebblo&apos;s hooks as trusted. Start Codex once and choose &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Or let Pebblo record the trust now: it asks your Codex for the hooks&apos; fingerprints and writes them to ~/.codex/config.toml, after a backup.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Copilot hooks installed.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Copilot hooks removed.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Muse Code hooks installed.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Muse Code hooks removed.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>OpenCode plugin installed.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>OpenCode plugin removed.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Amp plugin installed.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Amp plugin removed.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Hermes plugin installed.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Hermes plugin removed.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Status-line relay installed.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Status-line relay removed.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code reports your plan usage through its status line; Pebblo&apos;s relay passes it on and still runs your own status line.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Show Claude plan in the island</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Status-line relay installed</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Status-line relay not installed</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Install relay</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Remove relay</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Global shortcuts</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>Inside the island</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Taken by another program</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Used by %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Show or hide the island</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Open the chat</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Go to the pending alert</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Jump to the terminal</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Attach the front window</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Next pill</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Previous pill</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Sounds on or off</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Mascot to the desktop and back</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Wardrobe</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>Next or previous agent</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Agent by number</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Move through a card&apos;s items</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Open the selected item</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Show the changes</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Keep the island open</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Close the island</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Main pill</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Plays a scripted agent session in the island.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Start demo</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Stop demo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Active pills</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrations</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>New idea to organise</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Move through the list</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Open the task</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Complete or reopen</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Mark in progress</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Mark waiting</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Filters: Open, Today, In progress, Waiting, Closed, All</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tasks, Agenda, Connections, Memory</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Organise the idea with Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Close or go back</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Show this list in Tasks</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>API key  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>From address  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>Instance URL  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API key</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Token  (ghp_… or github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>Or authorise your account in the browser from Accounts. With the GitHub CLI signed in (gh auth login) no token is needed.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Secret key  (sk_live_… or sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>API key  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Choose your workspace and authorise Notion&apos;s official connection.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Token  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>API key  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Private app token</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>API key  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Token  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Service account token  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Access token  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Where you code</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>AI for the chat</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 extra mascots</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>%1 key bindings</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>%1 cannot be read — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 is not valid JSON — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 changed since the preview. Nothing was written — review it again.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>Could not back up %1. Nothing was written.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>Could not write %1. The original is untouched.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 names a key twice — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot; has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: &quot;hooks&quot; has an unexpected type — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>Could not back up %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot;[&quot;%2&quot;] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: &quot;hooks&quot;[&quot;%2&quot;] has an unexpected type — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 changed since preview. Refresh and try again.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation>Codex was not found. Start Codex once and choose &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Codex could not be started: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation>Codex did not list its hooks. Start Codex once and choose &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/config.toml cannot be read — Pebblo has not touched it.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>Could not write ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>No Antigravity hooks to remove.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>No Copilot hooks to remove.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Could not delete %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 was not generated by Pebblo — not deleting it.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>No OpenCode plugin to remove.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>No Amp plugin to remove.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>No Hermes plugin to remove.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>GNOME&apos;s keyboard settings are not installed (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the shortcut &quot;%1&quot;.</source>
        <translation>GNOME&apos;s settings did not take the shortcut &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the list of custom shortcuts.</source>
        <translation>GNOME&apos;s settings did not take the list of custom shortcuts.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo&apos;s keys.</source>
        <translation>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo&apos;s keys.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1&apos;s custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo&apos;s.</source>
        <translation>These shortcuts are in %1&apos;s custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo&apos;s.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1&apos;s custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1&apos;s custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Unbind from sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Bind in sway</translation>
    </message>
    <message>
        <source>Remove from %1&apos;s shortcuts</source>
        <translation>Remove from %1&apos;s shortcuts</translation>
    </message>
    <message>
        <source>Add to %1&apos;s shortcuts</source>
        <translation>Add to %1&apos;s shortcuts</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>This desktop has no key bindings Pebblo can add to.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Try the alert animation</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
</context>
<context>
    <name>SpotifyCardView</name>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Not playing</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify not installed</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Open Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Get Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Allow Pebblo to control Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — open Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Advertisement</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Shuffle on</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Shuffle off</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repeat on</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Repeat off</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Open Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Weekly recap</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Stop demo</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Party hat</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Beanie</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Crown</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Sunglasses</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Round glasses</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Scarf</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Witch hat</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Pumpkin</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Santa hat</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Bunny ears</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Devil horns</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Cat ears</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Frankenstein bolts</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Elf hat</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Chef&apos;s hat</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Cowboy hat</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Flower crown</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Bow tie</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Dino</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Bear</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Frog</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Shark</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Chicken</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>Sushi</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>Astronaut</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Bee</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>Cow</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>Pirate</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>Ninja</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>Gamer</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Axolotl</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Christmas</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Detective</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>Cowboy</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Alien</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>Auto (seasons)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Auto · follows the seasons (now: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>Auto · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>Dress </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(no folder)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Pebblo&apos;s files cannot be found</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Open Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Hide Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Quit Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo&apos;s service has not started yet.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>The connection could not be checked.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>The workspace is not in %1: it needs the workspace folder of Pebblo&apos;s code, with its pages in dist/ (dist/index.html). Name another folder with PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>Node.js, which the workspace needs, is not installed: install Debian&apos;s nodejs package (script/bootstrap installs it).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Could not start Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>Could not pass the token to the service.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>The local service stopped suddenly.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>The local service has ended (status %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>The workspace is not available</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>The local service stopped; it is starting again.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Another program listens on the local service&apos;s port %1.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>The local service does not answer.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>The service&apos;s address is not valid.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>The service does not end. Quit Pebblo and open it again.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>This Pebblo was built without the workspace.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Reads</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Writes</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>Edits</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>Searches</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>Searches the web</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Fetches</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Tests</translation>
    </message>
</context>
</TS>
