<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitHubCard</name>
    <message>
        <source>No contributions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitHubCardModel</name>
    <message>
        <source>★ %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@#%lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>Abrir Cuentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The agent&apos;s turn stopped on an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no repos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En curso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En espera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.mins-ago %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.hours-ago %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.reset-in-m %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.reset-in-hm %lld %lld</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo&apos;s sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor&apos;s screen while it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %lld of %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vercel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar con GitHub…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar con Notion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClickUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HubSpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airtable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocuSign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagos y facturación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.claude-code.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.gemini.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.antigravity.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.copilot.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.muse.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.opencode.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.amp.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.hermes.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.local.connected %lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld/%lld muñecos adicionales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpotifyCardView</name>
    <message>
        <source>Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
