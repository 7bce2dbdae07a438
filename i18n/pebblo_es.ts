<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Hacer pequeño</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;; the actions are: %2</source>
        <translation>acción desconocida &apos;%1&apos;; las acciones son: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--action&apos; goes alone</source>
        <translation>la opción &apos;--action&apos; va sola</translation>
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
        <translation>Uso: pebblo [--settings]
     pebblo --workspace [--root &lt;carpeta&gt;] [--node &lt;programa&gt;]
     pebblo --action &lt;nombre&gt;

Arranca Pebblo, la isla en lo alto de la pantalla para tus agentes de código.
Si Pebblo ya está en marcha, abre su isla.

Opciones:
  --settings         abre la ventana de ajustes (del Pebblo en marcha, si lo hay)
  --workspace        abre el espacio de trabajo web solo, en un borde de la
                     pantalla, sin la isla
  --root &lt;carpeta&gt;   la carpeta del proyecto del espacio de trabajo (implica
                     --workspace)
  --node &lt;programa&gt;  el programa node que ejecuta el servidor del espacio de
                     trabajo (implica --workspace)
  --action &lt;nombre&gt;  pide al Pebblo en marcha lo que hace ese atajo global
                     (lo usan los atajos de teclado del escritorio); los nombres:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         muestra esta ayuda y sale
  --version          muestra la versión y sale
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo no está en marcha.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>no hay bus de sesión, así que no se puede pedir nada al Pebblo en marcha.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo no está en marcha en este bus de sesión.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action &apos;%1&apos;.</source>
        <translation>el Pebblo en marcha no conoce la acción &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>el Pebblo en marcha no ha respondido (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo necesita una pantalla X11: esta sesión de Wayland no tiene XWayland (DISPLAY no está definida).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo necesita una pantalla X11, y DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo no puede abrir la pantalla X11 &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Ocultar del todo (vuelve desde el icono de la bandeja)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Ocultar del todo</translation>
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
        <translation>Abrir Cuentas</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>necesita permiso</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>No hay llamadas programadas</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Hacer una pregunta</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Demasiados toques a la vez.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Dame un momento: vuelvo al trabajo en tres segundos.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Idioma del dictado</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Otros idiomas</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Cambios demasiado grandes</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>No hay nada en marcha ahora.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Suelta un archivo o ventana, o pregúntame.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Preguntar a Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>se detuvo por un error</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Turno detenido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code ha terminado</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Aquí no hay nada</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuevo correo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nombre@ejemplo.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code pregunta</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Responder en la terminal</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Tu respuesta…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Abrir Tareas</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Cerrar panel lateral</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>¿Qué quieres hacer con él?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Sesión terminada</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Abrir Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>Abrir terminal</translation>
    </message>
    <message>
        <source>The agent&apos;s turn stopped on an error.</source>
        <translation>El turno del agente se detuvo por un error.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln contribución</numerusform>
            <numerusform>%Ln contribuciones</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>Sin contribuciones</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>Mis PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Por revisar</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln elemento</numerusform>
            <numerusform>%1 · %Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>todo en verde</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>sin repositorios</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI de la rama principal</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Estrellas en total</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositorios</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>Esta tarjeta aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Acceso web</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Reproduciendo · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Sin reproducir</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Hooks instalados</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks sin instalar</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Listo · no hace falta configurar nada</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Clave sin configurar</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Conectado · la última ejecución fue bien</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Conectado · la última ejecución falló</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Conectado · cargando…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>Ver vídeo</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Abrir Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Abrir Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Abrir Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>Chatear con %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Conecta tu espacio y busca páginas desde Cuentas.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Accede mediante tu cuenta desde Cuentas.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Despliegues</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Correos</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>Aún no se puede enviar correo desde la isla.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>La página del chat aún no está disponible.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>El espacio de trabajo web aún no está disponible.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Los ajustes de la isla aún no están disponibles: usa la ventana de ajustes.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>El vestuario aún no está disponible.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>El resumen semanal aún no está disponible.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>Suelta aquí tus archivos</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>con %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>Falta el destinatario.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>Te toca</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Cierre automático · %1s</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME no deja traer el terminal al frente; ábrelo tú.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Conectado · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Clave configurada · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln abierta</numerusform>
            <numerusform>%Ln abiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 hoy</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>No se puede leer la lista de tareas (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>Sin tareas abiertas</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está listo.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Subiendo %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Hacer una pregunta sobre él</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>No se pudo copiar %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 está listo</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Activar sonido</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Mover la isla</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Arrastra para mover la isla</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>sin correo nuevo</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 sin leer</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 sin leer</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>Sin cuentas de Google conectadas</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>Sin correo nuevo</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Nivel del micrófono</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Elige la pantalla que quieres grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Permite que Pebblo controle Música</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>Volumen %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Plan de Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Reinicios</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Plan de Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>Esperando la primera lectura</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>reiniciando</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>en %1 h %2 min</translation>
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
        <translation>Tu semana con agentes</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>Sin actividad de agentes la semana pasada</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>programando</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>sesión</numerusform>
            <numerusform>sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>archivo</numerusform>
            <numerusform>archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>comandos</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Compartir imagen</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>TIEMPO PROGRAMANDO CON AGENTES</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>SESIONES</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>ARCHIVOS</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>COMANDOS</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>Agente principal</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>Proyecto principal</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Día con más actividad</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Sesión más larga</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Denegadas</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiada!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>líneas</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>pregunta</numerusform>
            <numerusform>preguntas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Elige la pantalla en el selector al pulsar Grabar.</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Cámara en una esquina</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>No se puede abrir el selector de pantalla.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>No hay una cámara disponible.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>La cámara no ha podido iniciarse.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Detener y guardar grabación</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo está grabando la pantalla</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Pantalla y voz · guardado local</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>La operación se ha cancelado.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Preparando grabación…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>No hay forma de grabar la pantalla en este sistema.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Grabación cancelada</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Permite el micrófono en los ajustes de privacidad del sistema o desactiva Voz.</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Permite la cámara en los ajustes de privacidad del sistema o desactiva Cámara.</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Iniciando grabación…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Archivo parcial: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Grabación interrumpida</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Guardando grabación…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>No se ha confirmado el guardado.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Grabando pantalla y voz</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Grabando pantalla</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>El archivo de destino cambió durante la grabación; no se ha reemplazado.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>No se pudo guardar: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Archivo recuperable: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>La grabación anterior se interrumpió. Se ha guardado en: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>Las grabaciones anteriores se interrumpieron. Se han guardado en: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Grabación recuperada</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Preparación cancelada al cerrar la aplicación.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Grabación cancelada al cerrar la aplicación.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>No se puede iniciar PipeWire.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>No se puede conectar con PipeWire para recibir la pantalla.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>No se puede recibir la pantalla compartida (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>Se ha dejado de compartir la pantalla antes de empezar a grabar.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>El escritorio no ha enviado ninguna imagen de la pantalla.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>Se ha perdido la pantalla compartida: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>Has cancelado la grabación en el diálogo del escritorio.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>El escritorio no ha dado acceso a la pantalla.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>El portal de captura de pantalla no ha abierto una sesión.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>El escritorio no ha compartido ninguna pantalla.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>El escritorio ha cerrado la sesión de captura.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>El portal no ha dado acceso a PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>El portal de captura de pantalla no responde.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>El portal de captura de pantalla ha fallado: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>La captura ya está en marcha.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Grabación cancelada antes de empezar.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>La pantalla que elijas en el escritorio</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Opciones de grabación</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>Sin micrófono</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Detener y guardar la grabación</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Cuenta Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Crear una cuenta nueva</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Código de invitación</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Crear cuenta e iniciar sesión</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Elige las herramientas que usas. Pebblo solo muestra lo que declares aquí.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Responder en la isla las preguntas y permisos de las sesiones de terminal</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Hace falta una versión más reciente de Hermes: ejecuta hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Muestra el uso de tu plan de Codex (límite semanal y reinicios gratuitos que quedan) en la cabecera de la isla. Pebblo pregunta a la CLI de Codex (codex app-server) cuando se muestra la píldora; no se instala nada. Codex debe tener la sesión iniciada con ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Mostrar el plan de Codex en la isla</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude y Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Abrir cuentas</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Servidores de modelos locales</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Modelo del chat</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Claves de los proveedores</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Clave API de Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Clave API de Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>Clave API de OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Modelo de Anthropic, p. ej. claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Usar modelo</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude sin Pro ni Max (clave API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Clave guardada (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Guardar y comprobar</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Quitar clave</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google y Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Conectar con Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Añadir otra cuenta de Google…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>Cada aplicación tiene su muñeco. Elige hasta ocho en Píldoras activas.</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Animaciones del personaje</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>Reducir movimiento está activado en los ajustes del escritorio. El personaje se muestra quieto.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Desactiva las animaciones para mantener el personaje visible y quieto.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Abrir la carpeta de sonidos</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Recargar sonidos</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n propio</numerusform>
            <numerusform>%n propios</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo&apos;s sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Deja en la carpeta de sonidos un archivo con el nombre de uno de los sonidos de Nubbo (finish.wav, approval.mp3, greet.m4a…) para sustituirlo y pulsa Recargar.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Abrir al pasar el puntero</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Al pasar el puntero sobre la isla se abre; se pliega poco después de que el puntero salga. Haz clic dentro para mantenerla abierta.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Cerrar tras</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>s de inactividad</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Ocultar tras</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>min sin movimiento</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Mostrar a Nubbo en</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor&apos;s screen while it is closed.</source>
        <translation>Nubbo se sitúa en una pequeña barra en la parte superior de la pantalla. Seguir al ratón lo lleva a la pantalla del cursor mientras está cerrado.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Restablecer posición</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Panel de Tareas: arrastra sus bordes para cambiar el tamaño</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Restablecer tamaño</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Mostrar la isla con un atajo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>pulsar esto → se abre la isla</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Abrir Pebblo al iniciar sesión</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Resumen semanal</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Guardar un historial de mis sesiones de programación</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Se guarda en este equipo. Nada sale de él. Se conserva 12 semanas.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Ocultar los nombres de proyecto en las imágenes compartidas</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Reiniciar Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>Se aplica en el próximo arranque</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>Siguiendo %1 de %2</translation>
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
        <translation>Conectar con GitHub…</translation>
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
        <translation>Conectar con Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Trabajo y productividad</translation>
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
        <translation>Pagos y facturación</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Pedir una mejora o avisar de un fallo</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>Peticiones de todos</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Tus peticiones</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Nadie ha enviado peticiones todavía.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Aún no has enviado ninguna.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Respuesta para quien la envió</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pulsa las teclas…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>Con el panel de Tareas abierto y sin estar escribiendo en un campo.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>El servicio de Pebblo aún no ha arrancado.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Sesión iniciada como **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Tareas sincronizadas.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Sesión cerrada.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Clave quitada.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Elige la cuenta en el navegador.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Enviada. Aquí verás cuándo se atiende.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>Esta petición no se puede guardar: no tiene un identificador válido.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Pantalla con la isla</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Pantalla principal (panel)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Seguir al ratón</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Pantalla guardada (no conectada)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Posición de la isla: movida por ti</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Posición de la isla: arriba en el centro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks sin instalar</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Plugin sin instalar</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Sin instalar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Clave sin configurar</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Escribe primero la URL y la clave API de n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ No se han encontrado flujos de n8n.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Escribe primero el token de Vercel.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ No se han encontrado proyectos de Vercel.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Ajustes de Pebblo</translation>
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
        <translation>Uso del plan</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Desactivado: las sesiones de Claude Code en una terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm y las demás, también dentro de tmux o screen) se muestran en la isla, pero sus preguntas y peticiones de permiso se hacen en la terminal. Activado: la isla las muestra primero, y la terminal espera hasta que respondas allí o cierres la isla (hasta 2 min). Las sesiones en VS Code y Cursor siempre preguntan en la isla.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Los hooks de Claude Code de Pebblo están desactualizados.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Actualizar hooks</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Instalar hooks</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Confirmar y escribir</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Revisa el archivo propuesto y confirma para escribirlo.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Instalar plugin</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Revisa el archivo del plugin y confirma.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Hooks de Gemini CLI instalados</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Hook de Antigravity instalado</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Hooks de Codex instalados</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Hooks de Copilot instalados</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Hooks de Muse Code instalados</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>Plugin de OpenCode instalado</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Plugin de Amp instalado</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Plugin de Hermes instalado</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Responder en la isla las aprobaciones de Hermes</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes pide la aprobación en la isla y, si no, en su propio aviso.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes pide la aprobación en su terminal.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Hooks de Claude Code escritos en settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Hooks de Claude Code quitados.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Claves de las integraciones guardadas en el llavero.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Claves del chat guardadas en el llavero.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>El llavero no aceptó estos elementos y no se escribió nada más para ellos: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Flujos vigilados</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Proyectos vigilados</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>No hay ningún llavero en marcha (Secret Service), así que las claves no se pueden guardar. Pebblo nunca las escribe en un archivo sin cifrar: arranca GNOME Keyring, KWallet o KeePassXC y vuelve a abrir esta ventana.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ La dirección debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ no responde en %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ no ofrece ningún modelo de chat.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>Conectado: %n modelo.</numerusform>
            <numerusform>Conectado: %n modelos.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>Esta versión no puede listar los servidores de modelos locales.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Hooks de Gemini CLI instalados.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Hooks de Gemini CLI quitados.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Hook de Antigravity instalado.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Hook de Antigravity quitado.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Hooks de Codex instalados.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Hooks de Codex quitados.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex ya confía en los hooks de Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex confía en estos hooks y los ejecuta.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Confiar en Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex no incluye los hooks de Pebblo entre los de confianza. Abre Codex una vez y elige &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>O deja que Pebblo registre ahora la confianza: pide a tu Codex las huellas de los hooks y las escribe en ~/.codex/config.toml, tras una copia de seguridad.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Hooks de Copilot instalados.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Hooks de Copilot quitados.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Hooks de Muse Code instalados.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Hooks de Muse Code quitados.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>Plugin de OpenCode instalado.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>Plugin de OpenCode quitado.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Plugin de Amp instalado.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Plugin de Amp quitado.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Plugin de Hermes instalado.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Plugin de Hermes quitado.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Relé de la línea de estado instalado.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Relé de la línea de estado quitado.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code informa del uso de tu plan a través de su línea de estado; el relé de Pebblo lo recoge y sigue ejecutando tu propia línea de estado.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Mostrar el plan de Claude en la isla</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Relé de la línea de estado instalado</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Relé de la línea de estado sin instalar</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Instalar relé</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Quitar relé</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>Dentro de la isla</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Lo usa otro programa</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Repetido</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Lo usa %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Mostrar u ocultar la isla</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Abrir el chat</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Ir al aviso pendiente</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Saltar a la terminal</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Adjuntar la ventana de delante</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Píldora siguiente</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Píldora anterior</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Activar o desactivar sonidos</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Llevar la mascota al escritorio y de vuelta</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Vestuario</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>Agente siguiente o anterior</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Agente por número</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Moverse por los elementos de una tarjeta</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Abrir el elemento seleccionado</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Mostrar los cambios</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>Nueva conversación</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Mantener la isla abierta</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Cerrar la isla</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Píldora principal</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Reproduce en la isla una sesión de agente guionizada.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Iniciar demo</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Detener demo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Píldoras activas</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agentes</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integraciones</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Peticiones</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>Nueva idea para organizar</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Moverse por la lista</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Abrir la tarea</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Completar o reabrir</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Marcar en curso</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Marcar esperando</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tareas, Agenda, Conexiones, Memoria</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Organizar la idea con Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Cerrar o volver</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Ver esta lista en Tareas</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>Clave API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>Dirección del remitente  (tu@ejemplo.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL de la instancia  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Token  (ghp_… o github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Clave secreta  (sk_live_… o sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>Clave API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Elige tu espacio y autoriza la conexión oficial de Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Token  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>Clave API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Token de aplicación privada</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>Clave API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Token  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Token de cuenta de servicio  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Token de acceso  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Donde programas</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA para el chat</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 muñecos adicionales</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>Atajos de teclado de %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>No se puede leer %1 — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 no es JSON válido — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 ha cambiado desde la vista previa. No se ha escrito nada — revísalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>No se pudo hacer copia de %1. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>No se pudo escribir %1. El original está intacto.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 repite una clave — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot; has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: &quot;hooks&quot; tiene un tipo inesperado — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>No se pudo hacer copia de %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Hace falta Python 3, pero %1 no existe o no es ejecutable. Ejecuta: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>No se pudo guardar la línea de estado anterior en %1: %2 — Pebblo no ha tocado settings.json.</translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot;[&quot;%2&quot;] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: &quot;hooks&quot;[&quot;%2&quot;] tiene un tipo inesperado — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 ha cambiado desde la vista previa. Actualiza y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>No se puede leer ~/.codex/hooks.json — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation>No se encuentra Codex. Abre Codex una vez y elige &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>No se pudo iniciar Codex: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation>Codex no ha listado sus hooks. Abre Codex una vez y elige &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>No se puede leer ~/.codex/config.toml — Pebblo no lo ha tocado.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>No se pudo escribir ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>No hay hooks de Antigravity que quitar.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>No hay hooks de Copilot que quitar.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo borrar %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 no lo ha generado Pebblo — no se borra.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>No hay plugin de OpenCode que quitar.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>No hay plugin de Amp que quitar.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>No hay plugin de Hermes que quitar.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py no lo ha generado Pebblo — no se borra.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>Los ajustes de teclado de GNOME no están instalados (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the shortcut &quot;%1&quot;.</source>
        <translation>Los ajustes de GNOME no han aceptado el atajo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the list of custom shortcuts.</source>
        <translation>Los ajustes de GNOME no han aceptado la lista de atajos personalizados.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo&apos;s keys.</source>
        <translation>Estos atajos están asignados en sway, cada uno ejecuta “pebblo --action …”. Al quitarlos solo se van las teclas de Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>En una sesión Wayland, sway no da teclas propias a ningún programa. Pebblo puede asignar estos atajos en sway (bindsym, enviados de nuevo cuando sway se recarga), cada uno ejecuta “pebblo --action …”. Tu archivo de configuración no cambia; un atajo tuyo en las mismas teclas queda sustituido hasta que sway se recargue.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1&apos;s custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo&apos;s.</source>
        <translation>Estos atajos están en los atajos de teclado personalizados de %1 como “Pebblo: …”, cada uno ejecuta “pebblo --action …”. Al quitarlos solo se van los de Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1&apos;s custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>En una sesión Wayland, %1 no da teclas propias a ningún programa. Pebblo puede añadir estos atajos a los atajos de teclado personalizados de %1 (Configuración, Teclado), cada uno ejecuta “pebblo --action …”. Tus propios atajos personalizados se quedan como están.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Quitar de sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Asignar en sway</translation>
    </message>
    <message>
        <source>Remove from %1&apos;s shortcuts</source>
        <translation>Quitar de los atajos de %1</translation>
    </message>
    <message>
        <source>Add to %1&apos;s shortcuts</source>
        <translation>Añadir a los atajos de %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>Este escritorio no tiene atajos de teclado a los que Pebblo pueda añadir.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Probar animación de aviso</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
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
        <translation>Sin reproducir</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify no está instalado</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Abrir Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Descargar Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Permite que Pebblo controle Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — abre Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Aleatorio activado</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Aleatorio desactivado</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir activado</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Repetir desactivado</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Abrir Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Resumen semanal</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Detener demo</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Gorro de fiesta</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Gorro de lana</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Gafas de sol</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Gafas redondas</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Bufanda</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Sombrero de bruja</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Calabaza</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Gorro de Papá Noel</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Orejas de conejo</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Cuernos de diablo</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Orejas de gato</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Vampiro</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Tornillos de Frankenstein</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Gorro de elfo</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Gorra</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Cascos</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Gorro de cocinero</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Sombrero vaquero</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Corona de flores</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Pajarita</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Dino</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Tiburón</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Gallina</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>Sushi</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>Astronauta</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Abeja</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>Vaca</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>Pirata</translation>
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
        <translation>Gato</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Ajolote</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Mago</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Navidad</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Detective</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>Vaquero</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Alien</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>Auto (estaciones)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Auto · sigue las estaciones (ahora: </translation>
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
        <translation>Vestir a </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(ninguna carpeta)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>No encuentro los archivos de Pebblo</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Abrir Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Ocultar Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Salir de Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>El servicio de Pebblo aún no ha arrancado.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>No se pudo comprobar la conexión.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>No se pudo iniciar Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>No se pudo pasar el token al servicio.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>El servicio local se ha cerrado de golpe.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>El servicio local ha terminado (estado %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>El espacio de trabajo no está disponible</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>El servicio local se ha detenido; se está reiniciando.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Otro programa escucha en el puerto %1 del servicio local.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>El servicio local no responde.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>La dirección del servicio no es válida.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>Este Pebblo se ha compilado sin el espacio de trabajo.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Ejecuta</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Lee</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Escribe</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>Busca en la web</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>Cuaderno</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Prueba</translation>
    </message>
</context>
</TS>
