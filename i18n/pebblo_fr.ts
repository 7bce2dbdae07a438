<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>l'option '%1' exige une valeur</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>action inconnue '%1' ; les actions sont : %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>option inconnue '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argument inattendu '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>l'option '--action' s'utilise seule</translation>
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
  --root &lt;folder&gt;    the workspace's project folder (implies --workspace)
  --node &lt;program&gt;   the node program that runs the workspace's server
                     (implies --workspace)
  --action &lt;name&gt;    have the running Pebblo do what that global shortcut does
                     (the desktop's own key bindings run this); the names:
</source>
        <translation>Utilisation : pebblo [--settings]
              pebblo --workspace [--root &lt;dossier&gt;] [--node &lt;programme&gt;]
              pebblo --action &lt;nom&gt;

Lance Pebblo, l'île en haut de l'écran pour vos agents de code IA.
Si Pebblo est déjà lancé, ouvre plutôt son île.

Options :
  --settings         ouvre la fenêtre des paramètres (du Pebblo déjà lancé,
                     s'il y en a un)
  --workspace        ouvre l'espace de travail web seul, sur un bord de
                     l'écran, sans l'île
  --root &lt;dossier&gt;   le dossier du projet de l'espace de travail (implique
                     --workspace)
  --node &lt;programme&gt; le programme node qui exécute le serveur de l'espace
                     de travail (implique --workspace)
  --action &lt;nom&gt;     demande au Pebblo lancé de faire ce que fait ce raccourci
                     global (les raccourcis clavier du bureau l'exécutent) ;
                     les noms :
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         affiche cette aide et quitte
  --version          affiche la version et quitte
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo n'est pas lancé.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>il n'y a pas de bus de session, impossible d'interroger le Pebblo lancé.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo n'est pas lancé sur ce bus de session.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>le Pebblo lancé ne connaît pas l'action '%1'.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>le Pebblo lancé n'a pas répondu (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo a besoin d’un affichage X11 : cette session Wayland n’a pas de XWayland (DISPLAY n’est pas défini).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo a besoin d’un affichage X11, et DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo ne peut pas ouvrir l’affichage X11 « %1 ».</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Masquer complètement (réafficher depuis l'icône de la zone de notification)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Masquer complètement</translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>%1s</source>
        <comment>seconds, on the auto-close choices</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Abrir Cuentas</source>
        <translation>Ouvrir Comptes</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>demande une autorisation</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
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
        <translation>Aucun appel prévu</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Poser une question</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Envoyer par courriel</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Trop de tapes d'un coup.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Une seconde — je reprends le travail dans trois secondes.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Langue de dictée</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Autres langues</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Diff trop volumineux</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>Rien en cours pour le moment.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Déposez un fichier ou une fenêtre, ou posez-moi une question.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Demander à Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>s'est arrêté sur une erreur</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Tour interrompu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code a terminé</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Rien ici</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DÉMO</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouveau courriel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nom@exemple.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code demande</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Répondre dans le terminal</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Votre réponse…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Ouvrir Tâches</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Fermer le panneau latéral</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>Que voulez-vous en faire ?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Session terminée</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Ouvrir Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>Ouvrir le terminal</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>Le tour de l'agent s'est arrêté sur une erreur.</translation>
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
        <translation>Aucune contribution</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>Mes PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>À relire</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln élément</numerusform>
            <numerusform>%1 · %Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>tout est vert</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>aucun dépôt</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI de la branche par défaut</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Étoiles au total</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Dépôts</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>Cette carte n'est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Accès web</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Lecture · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Hooks installés</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks non installés</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Prêt · aucune configuration requise</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Clé non configurée</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Connecté · dernière exécution réussie</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Connecté · dernière exécution échouée</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Connecté · chargement…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Enregistrer l'écran</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>Voir la vidéo</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Ouvrir Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Ouvrir Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Ouvrir Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>Discuter avec %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Connectez votre espace et cherchez des pages depuis Comptes.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Connectez-vous avec votre compte depuis Comptes.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Déploiements</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Courriels</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l'instant</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>L'envoi de courriel depuis l'île n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>La page de discussion n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>L'espace de travail web n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Les paramètres de l'île ne sont pas encore disponibles : utilisez la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>La garde-robe n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>Le bilan hebdomadaire n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 heures</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>Déposez vos fichiers ici</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>avec %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>Destinataire manquant.</translation>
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
        <translation>En retard</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Bloquée</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>En relecture</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Fermeture auto · %1 s</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME ne permet pas à Pebblo de mettre le terminal au premier plan ; ouvrez-le vous-même.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connecté · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Clé configurée · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln ouverte</numerusform>
            <numerusform>%Ln ouvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 aujourd'hui</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>Impossible de lire la liste des tâches (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>Aucune tâche ouverte</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME ne permet pas à Pebblo de savoir quelle fenêtre se trouve sous Nubbo : il reste donc sur le bureau sans en joindre aucune.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 est prêt.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>Impossible de copier %1.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Téléversement de %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Poser une question à son sujet</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>Impossible de copier %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 est prêt</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Téléverser</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Rétablir le son</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Déplacer l'île</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Faites glisser pour déplacer l'île</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>lecture impossible</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>aucun nouveau courriel</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 non lu</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 non lus</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>Aucun compte Google connecté</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>Aucun nouveau courriel</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Niveau du micro</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Choisissez l'écran à enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Autoriser Pebblo à contrôler la musique</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>Volume %1 %</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Forfait Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Réinitialisations</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Forfait Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>En attente de la première mesure</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>à l'instant</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 heures</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>réinitialisation</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>dans %1 h %2 min</translation>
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
        <translation>Votre semaine avec les agents</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>Aucune activité d'agent la semaine dernière</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>de code</translation>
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
            <numerusform>fichier</numerusform>
            <numerusform>fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>commandes</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Partager l'image</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>TEMPS DE CODE AVEC LES AGENTS</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>SESSIONS</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>Agent principal</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>Projet principal</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Jour le plus actif</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Session la plus longue</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Approuvées</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Refusées</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiée !</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l'image</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>lignes</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Choisissez l'écran dans le sélecteur en appuyant sur Enregistrer.</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Caméra dans un coin</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>La caméra sera incluse dans la vidéo. Elle est sauvegardée dans le dossier Vidéos/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>Impossible d'ouvrir le sélecteur d'écran.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>Aucune caméra disponible.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>La caméra n'a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Arrêter et sauvegarder l'enregistrement</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo enregistre l'écran</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Écran et voix · sauvegarde locale</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>L'opération a été annulée.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Préparation de l'enregistrement…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>Aucun moyen d'enregistrer l'écran sur ce système.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Enregistrement annulé</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Autorisez le micro dans les paramètres de confidentialité du système ou désactivez Voix.</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Autorisez la caméra dans les paramètres de confidentialité du système ou désactivez Caméra.</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Démarrage de l'enregistrement…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>un fichier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Fichier partiel : </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Enregistrement interrompu</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Sauvegarde de l'enregistrement…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>La sauvegarde n'a pas été confirmée.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Enregistrement de l'écran et de la voix</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Enregistrement de l'écran</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>Le fichier de destination a changé pendant l'enregistrement ; il n'a pas été remplacé.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Impossible de sauvegarder : </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Fichier récupérable : </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>L'enregistrement précédent a été interrompu. Il a été sauvegardé dans : </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>Les enregistrements précédents ont été interrompus. Ils ont été sauvegardés dans : </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>Un enregistrement interrompu n'a pas pu être nommé. Fichier récupérable : </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Enregistrement récupéré</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Préparation annulée à la fermeture de l'application.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Enregistrement annulé à la fermeture de l'application.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>Impossible de démarrer PipeWire.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Impossible de se connecter à PipeWire pour recevoir l'écran.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>Impossible de recevoir l'écran partagé (PipeWire : %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>Le partage de l'écran s'est arrêté avant le début de l'enregistrement.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>Le bureau n'a envoyé aucune image de l'écran.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>L'écran partagé a été perdu : %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>Aucun bus de session : impossible de demander l'écran au bureau.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>Vous avez annulé l'enregistrement dans la boîte de dialogue du bureau.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>Le bureau n'a pas donné accès à l'écran.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>Le portail de capture d'écran n'a pas ouvert de session.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>Le bureau n'a partagé aucun écran.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>Le bureau a fermé la session de capture.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>Le portail n'a pas donné accès à PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>Ce bureau ne propose pas l'enregistrement d'écran via le portail (xdg-desktop-portal avec ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>Le portail de capture d'écran ne répond pas.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>Le portail de capture d'écran a échoué : %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>La capture est déjà en cours.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Enregistrement annulé avant de commencer.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>L'écran choisi dans la boîte de dialogue du bureau</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Enregistrer l'écran</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Options d'enregistrement</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>Aucun micro</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Sauvegarde…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Arrêter et sauvegarder l'enregistrement</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Compte Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Connectez-vous pour avoir les mêmes tâches sur cet ordinateur et sur vos autres ordinateurs (Windows compris). Pebblo ne le demande pas au démarrage.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Code d'invitation</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Créer le compte et se connecter</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Choisissez les outils que vous utilisez. Pebblo n'affiche que ce que vous déclarez ici.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Répondre dans l'île aux questions et autorisations des sessions de terminal</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Nécessite une version plus récente de Hermes — exécutez : hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Affiche l'utilisation de votre forfait Codex (limite hebdomadaire et réinitialisations gratuites restantes) dans l'en-tête de l'île. Pebblo interroge la CLI Codex (codex app-server) quand la pastille s'affiche ; rien n'est installé. Codex doit être connecté avec ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Afficher le forfait Codex dans l'île</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude et Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Utilisez vos comptes Claude et Codex avec leur abonnement depuis Sessions.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Ouvrir les comptes</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Serveurs de modèles locaux</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Modèle du chat</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Clés des fournisseurs</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Clé API Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Clé API Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>Clé API OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Modèle Anthropic, p. ex. claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Utiliser le modèle</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude sans Pro ni Max (clé API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>« Connecter » de Claude Code exige un forfait Pro ou Max. Sans forfait, collez une clé de console.anthropic.com : elle est payée à l'usage et Pebblo affiche le coût avant Organiser. Elle n'est jamais utilisée sans être enregistrée ici.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Clé enregistrée (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Enregistrer et vérifier</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google et Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>N'importe quel compte Google (Gmail ou professionnel), et plusieurs à la fois. Nubbo signale les nouveaux courriels : seulement l'expéditeur et l'objet, jamais le contenu.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Se connecter avec Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Ajouter un autre compte Google…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>Chaque application a sa mascotte. Choisissez-en jusqu'à huit dans Pastilles actives.</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Animations du personnage</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>La réduction des animations est activée dans les paramètres du bureau. Le personnage reste immobile.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Désactivez les animations pour garder le personnage visible et immobile.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Ouvrir le dossier des sons</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Recharger les sons</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n personnalisé</numerusform>
            <numerusform>%n personnalisés</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Déposez dans le dossier des sons un fichier nommé comme l'un des sons de Nubbo (finish.wav, approval.mp3, greet.m4a…) pour le remplacer, puis rechargez.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Ouvrir au survol</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Survoler l'île l'ouvre ; elle se replie peu après le départ du pointeur. Cliquez dedans pour la garder ouverte.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Fermer après</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>s d'inactivité</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Masquer après</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>min sans mouvement</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Afficher Nubbo sur</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo se place dans une petite barre en haut de l'écran. Suivre la souris le déplace vers l'écran du pointeur tant qu'il est fermé.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Panneau Tâches : faites glisser ses bords pour le redimensionner</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Réinitialiser la taille</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Ouvrez l'île et faites glisser l'icône de flèches de son en-tête pour la déplacer.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Afficher l'île avec un raccourci</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>appuyer → l'île s'ouvre</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Lancer Pebblo à l'ouverture de session</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Bilan hebdomadaire</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Garder un historique de mes sessions de code</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Stocké localement sur cet ordinateur. Rien n'en sort. Conservé 12 semaines.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Masquer les noms de projet dans les images partagées</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Redémarrer Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>S'applique au prochain lancement</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Charger la liste</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>%1 suivis sur %2</translation>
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
        <translation>Se connecter avec GitHub…</translation>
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
        <translation>Se connecter avec Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Travail et productivité</translation>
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
        <translation>Paiements et facturation</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Demander une amélioration ou signaler un bug</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>Elle parvient au mainteneur de Pebblo avec votre nom d'utilisateur, la version et le système. Vous devez être connecté à Compte Pebblo (Général).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>Demandes de tous</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Vos demandes</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Personne n'a encore envoyé de demande.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Vous n'en avez encore envoyé aucune.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Réponse à l'expéditeur</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Réponse : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>Avec le panneau Tâches ouvert et hors saisie dans un champ.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Le service de Pebblo n'a pas encore démarré.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Connecté en tant que **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Se synchronise seule toutes les 5 minutes et quelques secondes après chaque modification. Dernière : </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Tâches synchronisées.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Clé supprimée.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Pas encore possible : Pebblo doit encore être enregistré auprès de Google (une seule fois). Dès que ce sera fait, ce bouton ouvrira la connexion Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Choisissez le compte dans le navigateur.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Envoyée. Vous verrez ici quand elle sera traitée.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>Cette demande ne peut pas être enregistrée : elle n'a pas d'identifiant valide.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Écran avec l'île</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Écran principal (panneau)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Suivre la souris</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Écran enregistré (non connecté)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Position de l'île : déplacée par vous</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Position de l'île : en haut au centre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks non installés</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Plugin non installé</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Clé non configurée</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Saisissez d'abord l'URL et la clé API de n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ Aucun flux n8n trouvé.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Saisissez d'abord le jeton Vercel.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ Aucun projet Vercel trouvé.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Paramètres de Pebblo</translation>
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
        <translation>Utilisation du forfait</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Désactivé : les sessions Claude Code dans un terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm et les autres, y compris dans tmux ou screen) s'affichent dans l'île, mais leurs questions et demandes d'autorisation sont posées dans le terminal. Activé : l'île les affiche d'abord, et le terminal attend que vous y répondiez ou que vous fermiez l'île (jusqu'à 2 min). Les sessions dans VS Code et Cursor demandent toujours dans l'île.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Les hooks Claude Code de Pebblo sont obsolètes.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Mettre à jour les hooks</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Installer les hooks</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Confirmer et écrire</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Vérifiez le fichier proposé, puis confirmez pour l'écrire.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Installer le plugin</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Vérifiez le fichier du plugin, puis confirmez.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Hooks Gemini CLI installés</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Hook Antigravity installé</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Hooks Codex installés</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Hooks Copilot installés</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Hooks Muse Code installés</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>Plugin OpenCode installé</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Plugin Amp installé</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Plugin Hermes installé</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Répondre dans l'île aux approbations de Hermes</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes demande l'approbation dans l'île, sinon dans sa propre invite.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes demande l'approbation dans son terminal.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Hooks Claude Code écrits dans settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Hooks Claude Code supprimés.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Clés des intégrations enregistrées dans le trousseau.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Clés du chat enregistrées dans le trousseau.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>Le trousseau n'a pas accepté ces éléments, rien d'autre n'a été écrit pour eux : %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Flux suivis</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Projets suivis</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>Aucun trousseau n'est actif (Secret Service), les clés ne peuvent donc pas être enregistrées. Pebblo ne les écrit jamais dans un fichier en clair : lancez GNOME Keyring, KWallet ou KeePassXC et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ L'adresse doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ ne répond pas à %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ ne propose aucun modèle de chat.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>Connecté : %n modèle.</numerusform>
            <numerusform>Connecté : %n modèles.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>Cette version ne peut pas lister les serveurs de modèles locaux.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Hooks Gemini CLI installés.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Hooks Gemini CLI supprimés.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Hook Antigravity installé.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Hook Antigravity supprimé.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Hooks Codex installés.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Hooks Codex supprimés.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex fait maintenant confiance aux hooks de Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex fait confiance à ces hooks et les exécute.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Approuver dans Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex n'a pas listé les hooks de Pebblo comme fiables. Lancez Codex une fois et choisissez "Trust all and continue".</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Ou laissez Pebblo enregistrer la confiance maintenant : il demande à votre Codex les empreintes des hooks et les écrit dans ~/.codex/config.toml, après une sauvegarde.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Hooks Copilot installés.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Hooks Copilot supprimés.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Hooks Muse Code installés.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Hooks Muse Code supprimés.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>Plugin OpenCode installé.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>Plugin OpenCode supprimé.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Plugin Amp installé.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Plugin Amp supprimé.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Plugin Hermes installé.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Plugin Hermes supprimé.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Relais de la ligne d'état installé.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Relais de la ligne d'état supprimé.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code indique l'utilisation de votre forfait via sa ligne d'état ; le relais de Pebblo la transmet et exécute toujours votre propre ligne d'état.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Afficher le forfait Claude dans l'île</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Relais de la ligne d'état installé</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Relais de la ligne d'état non installé</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Installer le relais</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Supprimer le relais</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>Dans l'île</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Utilisé par un autre programme</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Utilisé par %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Afficher ou masquer l'île</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Aller à l'alerte en attente</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Aller au terminal</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Joindre la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Pastille suivante</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Pastille précédente</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Activer ou couper les sons</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Mascotte vers le bureau et retour</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Garde-robe</translation>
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
        <translation>Agent suivant ou précédent</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Agent par numéro</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Parcourir les éléments d'une carte</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Ouvrir l'élément sélectionné</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Afficher les modifications</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Garder l'île ouverte</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Fermer l'île</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Pastille principale</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Joue dans l'île une session d'agent scénarisée.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Lancer la démo</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Arrêter la démo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Pastilles actives</translation>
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
        <translation>Intégrations</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Demandes</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>Nouvelle idée à organiser</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Parcourir la liste</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Ouvrir la tâche</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Terminer ou rouvrir</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Marquer en cours</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Marquer en attente</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Filtres : Ouvertes, Aujourd'hui, En cours, En attente, Fermées, Toutes</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tâches, Agenda, Connexions, Mémoire</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Organiser l'idée avec Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Fermer ou revenir</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Afficher cette liste dans Tâches</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>Clé API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>Adresse d'expéditeur  (vous@exemple.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL de l'instance  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Jeton  (ghp_… ou github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>Ou autorisez votre compte dans le navigateur depuis Comptes. Avec la CLI GitHub connectée (gh auth login), aucun jeton n'est nécessaire.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Clé secrète  (sk_live_… ou sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>Clé API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Choisissez votre espace et autorisez la connexion officielle de Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Jeton  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>Clé API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Jeton d'application privée</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>Clé API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Jeton  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Jeton de compte de service  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Jeton d'accès  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Où vous codez</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA pour le chat</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 mascottes en plus</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>Raccourcis clavier de %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>Impossible de lire %1 — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 n'est pas un JSON valide — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 a changé depuis l'aperçu. Rien n'a été écrit — vérifiez-le à nouveau.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>Impossible de créer une sauvegarde de %1. Rien n'a été écrit.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>Impossible d'écrire %1. L'original est intact.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 contient une clé en double — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1 : "hooks" a un type inattendu — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>Impossible de créer une sauvegarde de %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Python 3 est requis, mais %1 est absent ou non exécutable. Exécutez : sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>Impossible d'enregistrer l'ancienne ligne d'état dans %1 : %2 — Pebblo n'a pas touché à settings.json.</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1 : "hooks"["%2"] a un type inattendu — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 a changé depuis l'aperçu. Actualisez et réessayez.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>Impossible de lire ~/.codex/hooks.json — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex est introuvable. Lancez Codex une fois et choisissez "Trust all and continue".</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Impossible de lancer Codex : %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex n'a pas listé ses hooks. Lancez Codex une fois et choisissez "Trust all and continue".</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>Impossible de lire ~/.codex/config.toml — Pebblo n'y a pas touché.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>Impossible d'écrire ~/.codex/config.toml : %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>Aucun hook Antigravity à supprimer.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>Aucun hook Copilot à supprimer.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 n'a pas été généré par Pebblo — il n'est pas supprimé.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>Aucun plugin OpenCode à supprimer.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>Aucun plugin Amp à supprimer.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>Aucun plugin Hermes à supprimer.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py n'a pas été généré par Pebblo — il n'est pas supprimé.</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>Les paramètres clavier de GNOME ne sont pas installés (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>Les paramètres de GNOME n'ont pas accepté le raccourci « %1 ».</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>Les paramètres de GNOME n'ont pas accepté la liste des raccourcis personnalisés.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>Ces raccourcis sont attribués dans sway, chacun exécutant « pebblo --action … ». Les retirer n'enlève que les touches de Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>Dans une session Wayland, sway ne donne aux programmes aucune touche propre. Pebblo peut attribuer ces raccourcis dans sway (bindsym, renvoyés à chaque rechargement de sway), chacun exécutant « pebblo --action … ». Votre fichier de configuration n'est pas modifié ; un raccourci à vous sur les mêmes touches est remplacé jusqu'au rechargement de sway.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>Ces raccourcis figurent dans les raccourcis clavier personnalisés de %1 sous le nom « Pebblo : … », chacun exécutant « pebblo --action … ». Les supprimer n'enlève que ceux de Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>Dans une session Wayland, %1 ne donne aux programmes aucune touche propre. Pebblo peut ajouter ces raccourcis aux raccourcis clavier personnalisés de %1 (Paramètres, Clavier), chacun exécutant « pebblo --action … ». Vos propres raccourcis personnalisés restent inchangés.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Retirer de sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Attribuer dans sway</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>Retirer des raccourcis de %1</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>Ajouter aux raccourcis de %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>Ce bureau n'a pas de raccourcis clavier auxquels Pebblo peut s'ajouter.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Tester l'animation d'alerte</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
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
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify n'est pas installé</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Ouvrir Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Obtenir Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Autoriser Pebblo à contrôler Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — ouvrir Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Aléatoire activé</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Aléatoire désactivé</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Répétition activée</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Répétition désactivée</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Mode démo</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Ouvrir Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Bilan hebdomadaire</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Arrêter la démo</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Chapeau de fête</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Bonnet</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Lunettes de soleil</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Lunettes rondes</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Écharpe</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Chapeau de sorcière</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Citrouille</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Bonnet de Noël</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Oreilles de lapin</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Cornes de diable</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Oreilles de chat</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Boulons de Frankenstein</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Bonnet d'elfe</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Casquette</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Casque audio</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Toque de chef</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Chapeau de cowboy</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Couronne de fleurs</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Nœud papillon</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Dino</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Grenouille</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Requin</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Poule</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>Sushi</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>Astronaute</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>Vache</translation>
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
        <translation>Chat</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Axolotl</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Magicien</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Noël</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Détective</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilote</translation>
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
        <translation>Auto (saisons)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Auto · suit les saisons (actuellement : </translation>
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
        <translation>Habiller </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(aucun dossier)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Impossible de trouver les fichiers de Pebblo</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Ouvrir Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Masquer Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Quitter Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Le service de Pebblo n'a pas encore démarré.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>Impossible de vérifier la connexion.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>L'espace de travail est introuvable dans %1 : il faut le dossier workspace du code de Pebblo, avec ses pages dans dist/ (dist/index.html). Indiquez un autre dossier avec PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>Node.js, dont l'espace de travail a besoin, n'est pas installé : installez le paquet nodejs de Debian (script/bootstrap l'installe).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Impossible de lancer Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>Impossible de transmettre le jeton au service.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>Le service local s'est arrêté brusquement.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>Le service local s'est terminé (état %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>L'espace de travail n'est pas disponible</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>Le service local s'est arrêté ; il redémarre.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Un autre programme écoute sur le port %1 du service local.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>Le service local ne répond pas.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>L'adresse du service n'est pas valide.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Choisissez une image</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>Le service ne se termine pas. Quittez Pebblo et rouvrez-le.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>Ce Pebblo a été compilé sans l’espace de travail.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Exécute</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>Modifie</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>Cherche</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>Cherche sur le web</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Récupère</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Teste</translation>
    </message>
</context>
</TS>
