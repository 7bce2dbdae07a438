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
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos;; the actions are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--action&apos; goes alone</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitHubCard</name>
    <message>
        <source>No contributions</source>
        <translation>Aucune contribution</translation>
    </message>
</context>
<context>
    <name>GitHubCardModel</name>
    <message>
        <source>★ %@</source>
        <translation>★ %@</translation>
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
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>%@#%lld</source>
        <translation>%@#%lld</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Masquer complètement (réafficher depuis l&apos;icône de la zone de notification)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Masquer complètement</translation>
    </message>
</context>
<context>
    <name>Island</name>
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
        <translation>Trop de tapes d&apos;un coup.</translation>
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
        <translation>s&apos;est arrêté sur une erreur</translation>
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
        <translation>Que voulez-vous en faire&#xa0;?</translation>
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
        <source>The agent&apos;s turn stopped on an error.</source>
        <translation>Le tour de l&apos;agent s&apos;est arrêté sur une erreur.</translation>
    </message>
    <message>
        <source>1 contribution</source>
        <translation>1 contribution</translation>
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
        <translation>Cette carte n&apos;est pas encore disponible dans cette version.</translation>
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
        <translation>Enregistrer l&apos;écran</translation>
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
        <translation>à l&apos;instant</translation>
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
        <translation>L&apos;envoi de courriel depuis l&apos;île n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>La page de discussion n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>L&apos;espace de travail web n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Les paramètres de l&apos;île ne sont pas encore disponibles&#xa0;: utilisez la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>La garde-robe n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>Le bilan hebdomadaire n&apos;est pas encore disponible.</translation>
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
        <translation>Aujourd&apos;hui</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 abierta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 abiertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation type="unfinished"></translation>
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
        <translation>Déplacer l&apos;île</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Faites glisser pour déplacer l&apos;île</translation>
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
        <translation>Choisissez l&apos;écran à enregistrer</translation>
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
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>plan.mins-ago %lld</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>plan.hours-ago %lld</source>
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
        <source>plan.reset-in-m %lld</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %lld %lld</source>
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
        <translation>Aucune activité d&apos;agent la semaine dernière</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>de code</translation>
    </message>
    <message>
        <source>recap.session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>recap.sessions</source>
        <translation>sessions</translation>
    </message>
    <message>
        <source>recap.file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>recap.files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>commandes</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Partager l&apos;image</translation>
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
    <message>
        <source>recap.lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recap.questions</source>
        <translation type="unfinished"></translation>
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
        <translation>Choisissez l&apos;écran dans le sélecteur en appuyant sur Enregistrer.</translation>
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
        <translation>Impossible d&apos;ouvrir le sélecteur d&apos;écran.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>Aucune caméra disponible.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>La caméra n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Arrêter et sauvegarder l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo enregistre l&apos;écran</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Écran et voix · sauvegarde locale</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Préparation de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>Aucun moyen d&apos;enregistrer l&apos;écran sur ce système.</translation>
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
        <translation>Démarrage de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>un fichier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Fichier partiel&#xa0;: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Enregistrement interrompu</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Sauvegarde de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>La sauvegarde n&apos;a pas été confirmée.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Enregistrement de l&apos;écran et de la voix</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Enregistrement de l&apos;écran</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>Le fichier de destination a changé pendant l&apos;enregistrement&#xa0;; il n&apos;a pas été remplacé.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Impossible de sauvegarder&#xa0;: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Fichier récupérable&#xa0;: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>L&apos;enregistrement précédent a été interrompu. Il a été sauvegardé dans&#xa0;: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>Les enregistrements précédents ont été interrompus. Ils ont été sauvegardés dans&#xa0;: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>Un enregistrement interrompu n&apos;a pas pu être nommé. Fichier récupérable&#xa0;: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Enregistrement récupéré</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Préparation annulée à la fermeture de l&apos;application.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Enregistrement annulé à la fermeture de l&apos;application.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation type="unfinished">Enregistrer l&apos;écran</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation type="unfinished">Enregistrement</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation type="unfinished"></translation>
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
        <translation>Arrêter et sauvegarder l&apos;enregistrement</translation>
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
        <translation>Nom d&apos;utilisateur</translation>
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
        <translation>Code d&apos;invitation</translation>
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
        <translation>Choisissez les outils que vous utilisez. Pebblo n&apos;affiche que ce que vous déclarez ici.</translation>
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
        <translation>Répondre dans l&apos;île aux questions et autorisations des sessions de terminal</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Nécessite une version plus récente de Hermes — exécutez&#xa0;: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Affiche l&apos;utilisation de votre forfait Codex (limite hebdomadaire et réinitialisations gratuites restantes) dans l&apos;en-tête de l&apos;île. Pebblo interroge la CLI Codex (codex app-server) quand la pastille s&apos;affiche&#xa0;; rien n&apos;est installé. Codex doit être connecté avec ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Afficher le forfait Codex dans l&apos;île</translation>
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
        <translation>«&#xa0;Connecter&#xa0;» de Claude Code exige un forfait Pro ou Max. Sans forfait, collez une clé de console.anthropic.com&#xa0;: elle est payée à l&apos;usage et Pebblo affiche le coût avant Organiser. Elle n&apos;est jamais utilisée sans être enregistrée ici.</translation>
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
        <translation>N&apos;importe quel compte Google (Gmail ou professionnel), et plusieurs à la fois. Nubbo signale les nouveaux courriels&#xa0;: seulement l&apos;expéditeur et l&apos;objet, jamais le contenu.</translation>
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
        <translation>Chaque application a sa mascotte. Choisissez-en jusqu&apos;à huit dans Pastilles actives.</translation>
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
    <message>
        <source>%lld custom</source>
        <translation>%lld personnalisés</translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo&apos;s sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Déposez dans le dossier des sons un fichier nommé comme l&apos;un des sons de Nubbo (finish.wav, approval.mp3, greet.m4a…) pour le remplacer, puis rechargez.</translation>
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
        <translation>Survoler l&apos;île l&apos;ouvre&#xa0;; elle se replie peu après le départ du pointeur. Cliquez dedans pour la garder ouverte.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Fermer après</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>s d&apos;inactivité</translation>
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
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor&apos;s screen while it is closed.</source>
        <translation>Nubbo se place dans une petite barre en haut de l&apos;écran. Suivre la souris le déplace vers l&apos;écran du pointeur tant qu&apos;il est fermé.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Panneau Tâches&#xa0;: faites glisser ses bords pour le redimensionner</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Réinitialiser la taille</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Ouvrez l&apos;île et faites glisser l&apos;icône de flèches de son en-tête pour la déplacer.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Afficher l&apos;île avec un raccourci</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>appuyer → l&apos;île s&apos;ouvre</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Lancer Pebblo à l&apos;ouverture de session</translation>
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
        <translation>Stocké localement sur cet ordinateur. Rien n&apos;en sort. Conservé 12 semaines.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Masquer les noms de projet dans les images partagées</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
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
        <translation>S&apos;applique au prochain lancement</translation>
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
        <source>Watching %lld of %lld</source>
        <translation>%lld suivis sur %lld</translation>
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
        <translation>Elle parvient au mainteneur de Pebblo avec votre nom d&apos;utilisateur, la version et le système. Vous devez être connecté à Compte Pebblo (Général).</translation>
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
        <translation>Personne n&apos;a encore envoyé de demande.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Vous n&apos;en avez encore envoyé aucune.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Réponse à l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Réponse&#xa0;: </translation>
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
        <translation>Le service de Pebblo n&apos;a pas encore démarré.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Connecté en tant que **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Se synchronise seule toutes les 5 minutes et quelques secondes après chaque modification. Dernière&#xa0;: </translation>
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
        <translation>Pas encore possible&#xa0;: Pebblo doit encore être enregistré auprès de Google (une seule fois). Dès que ce sera fait, ce bouton ouvrira la connexion Google.</translation>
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
        <translation>Cette demande ne peut pas être enregistrée&#xa0;: elle n&apos;a pas d&apos;identifiant valide.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Écran avec l&apos;île</translation>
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
        <translation>Position de l&apos;île&#xa0;: déplacée par vous</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Position de l&apos;île&#xa0;: en haut au centre</translation>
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
        <translation>❌ Saisissez d&apos;abord l&apos;URL et la clé API de n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ Aucun flux n8n trouvé.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Saisissez d&apos;abord le jeton Vercel.</translation>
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
        <translation>Désactivé&#xa0;: les sessions Claude Code dans un terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm et les autres, y compris dans tmux ou screen) s&apos;affichent dans l&apos;île, mais leurs questions et demandes d&apos;autorisation sont posées dans le terminal. Activé&#xa0;: l&apos;île les affiche d&apos;abord, et le terminal attend que vous y répondiez ou que vous fermiez l&apos;île (jusqu&apos;à 2 min). Les sessions dans VS Code et Cursor demandent toujours dans l&apos;île.</translation>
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
        <translation>Vérifiez le fichier proposé, puis confirmez pour l&apos;écrire.</translation>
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
        <translation>Répondre dans l&apos;île aux approbations de Hermes</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes demande l&apos;approbation dans l&apos;île, sinon dans sa propre invite.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes demande l&apos;approbation dans son terminal.</translation>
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
        <translation>Le trousseau n&apos;a pas accepté ces éléments, rien d&apos;autre n&apos;a été écrit pour eux&#xa0;: %@</translation>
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
        <translation>Aucun trousseau n&apos;est actif (Secret Service), les clés ne peuvent donc pas être enregistrées. Pebblo ne les écrit jamais dans un fichier en clair&#xa0;: lancez GNOME Keyring, KWallet ou KeePassXC et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ L&apos;adresse doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ ne répond pas à %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ ne propose aucun modèle de chat.</translation>
    </message>
    <message>
        <source>status.local.connected %lld</source>
        <translation>Connecté&#xa0;: %lld modèles.</translation>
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
        <translation>Codex n&apos;a pas listé les hooks de Pebblo comme fiables. Lancez Codex une fois et choisissez &quot;Trust all and continue&quot;.</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Ou laissez Pebblo enregistrer la confiance maintenant&#xa0;: il demande à votre Codex les empreintes des hooks et les écrit dans ~/.codex/config.toml, après une sauvegarde.</translation>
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
        <translation>Relais de la ligne d&apos;état installé.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Relais de la ligne d&apos;état supprimé.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code indique l&apos;utilisation de votre forfait via sa ligne d&apos;état&#xa0;; le relais de Pebblo la transmet et exécute toujours votre propre ligne d&apos;état.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Afficher le forfait Claude dans l&apos;île</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Relais de la ligne d&apos;état installé</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Relais de la ligne d&apos;état non installé</translation>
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
        <translation>Dans l&apos;île</translation>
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
        <translation>Afficher ou masquer l&apos;île</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Ouvrir le chat</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Aller à l&apos;alerte en attente</translation>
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
        <translation>Parcourir les éléments d&apos;une carte</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Ouvrir l&apos;élément sélectionné</translation>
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
        <translation>Garder l&apos;île ouverte</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Fermer l&apos;île</translation>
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
        <translation>Joue dans l&apos;île une session d&apos;agent scénarisée.</translation>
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
        <translation>Filtres&#xa0;: Ouvertes, Aujourd&apos;hui, En cours, En attente, Fermées, Toutes</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tâches, Agenda, Connexions, Mémoire</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Organiser l&apos;idée avec Claude</translation>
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
        <translation>Adresse d&apos;expéditeur  (vous@exemple.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL de l&apos;instance  (https://…)</translation>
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
        <translation>Ou autorisez votre compte dans le navigateur depuis Comptes. Avec la CLI GitHub connectée (gh auth login), aucun jeton n&apos;est nécessaire.</translation>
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
        <translation>Jeton d&apos;application privée</translation>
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
        <translation>Jeton d&apos;accès  (sl.…)</translation>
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
        <source>%lld/%lld muñecos adicionales</source>
        <translation>%lld/%lld mascottes en plus</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot; has an unexpected type — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;hooks&quot;[&quot;%2&quot;] has an unexpected type — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose &quot;Trust all and continue&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the shortcut &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s settings did not take the list of custom shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo&apos;s keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These shortcuts are in %1&apos;s custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1&apos;s custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from %1&apos;s shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to %1&apos;s shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation type="unfinished"></translation>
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
        <translation>Tester l&apos;animation d&apos;alerte</translation>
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
        <translation>Spotify n&apos;est pas installé</translation>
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
        <translation type="unfinished">Le service de Pebblo n&apos;a pas encore démarré.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation type="unfinished"></translation>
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
