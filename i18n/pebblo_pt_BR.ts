<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Reduzir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>a opção '%1' precisa de um valor</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>ação desconhecida '%1'; as ações são: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>opção desconhecida '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argumento inesperado '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>a opção '--action' deve ser usada sozinha</translation>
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
        <translation>Uso: pebblo [--settings]
     pebblo --workspace [--root &lt;pasta&gt;] [--node &lt;programa&gt;]
     pebblo --action &lt;nome&gt;

Inicia o Pebblo, a ilha no topo da tela para seus agentes de programação com IA.
Se o Pebblo já estiver em execução, abre a ilha dele.

Opções:
  --settings         abre a janela de configurações (do Pebblo em execução, se
                     houver)
  --workspace        abre o espaço de trabalho web sozinho, em uma borda da
                     tela, sem a ilha
  --root &lt;pasta&gt;     a pasta do projeto do espaço de trabalho (implica
                     --workspace)
  --node &lt;programa&gt;  o programa node que executa o servidor do espaço de
                     trabalho (implica --workspace)
  --action &lt;nome&gt;    pede ao Pebblo em execução o que esse atalho global faz
                     (usado pelos atalhos de teclado da área de trabalho);
                     os nomes:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         mostra esta ajuda e sai
  --version          mostra a versão e sai
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>O Pebblo não está em execução.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>não há barramento de sessão, então não é possível consultar o Pebblo em execução.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>O Pebblo não está em execução neste barramento de sessão.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>o Pebblo em execução não conhece a ação '%1'.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>o Pebblo em execução não respondeu (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>O Pebblo precisa de uma tela X11: esta sessão Wayland não tem XWayland (DISPLAY não está definida).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>O Pebblo precisa de uma tela X11, e DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>O Pebblo não consegue abrir a tela X11 &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Ocultar totalmente (reabra pelo ícone da bandeja)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Ocultar totalmente</translation>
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
        <translation>Abrir Contas</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>precisa de permissão</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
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
        <translation>Nenhuma chamada agendada</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Fazer uma pergunta</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Enviar por e-mail</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Toques demais de uma vez.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Só um instante — volto ao trabalho em três segundos.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Idioma do ditado</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Outros idiomas</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Alterações grandes demais</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Sem alterações</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>Nada em execução agora.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Solte um arquivo ou janela, ou pergunte qualquer coisa.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Perguntar ao Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>parou devido a um erro</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Turno interrompido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code terminou</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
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
        <translation>nome@exemplo.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code pergunta</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Responder no terminal</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Sua resposta…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Outra…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Abrir Tarefas</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Fechar painel lateral</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>O que deseja fazer com ele?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Sessão encerrada</translation>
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
        <source>The agent's turn stopped on an error.</source>
        <translation>O turno do agente parou devido a um erro.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln contribuição</numerusform>
            <numerusform>%Ln contribuições</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>Nenhuma contribuição</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>Meus PRs</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Para revisar</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln item</numerusform>
            <numerusform>%1 · %Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>tudo verde</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>sem repositórios</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI do branch padrão</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Total de estrelas</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositórios</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>Este cartão ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Acesso web</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Tocando · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Hooks instalados</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks não instalados</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Pronto · sem configuração</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Chave não configurada</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Conectado · última execução bem-sucedida</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Conectado · última execução falhou</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Conectado · carregando…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Gravar tela</translation>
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
        <translation>Conversar com %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Conecte seu espaço de trabalho e busque páginas em Contas.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Entre com sua conta em Contas.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Implantações</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagamentos</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Fluxo</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>Ainda não é possível enviar e-mail pela ilha.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>A página do chat ainda não está disponível.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>O espaço de trabalho web ainda não está disponível.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>As configurações da ilha ainda não estão disponíveis: use a janela de configurações.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>O guarda-roupa ainda não está disponível.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>O resumo semanal ainda não está disponível.</translation>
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
        <translation>Solte seus arquivos aqui</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>com %@</translation>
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
        <translation>Falta o destinatário.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>Opções…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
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
        <translation>Atrasada</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>Em revisão</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Fechamento automático · %1s</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>O GNOME não deixa o Pebblo trazer o terminal para a frente; abra-o você mesmo.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Conectado · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Chave configurada · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln aberta</numerusform>
            <numerusform>%Ln abertas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 hoje</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>Não é possível ler a lista de tarefas (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>Nenhuma tarefa aberta</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>O GNOME não deixa o Pebblo saber qual janela está sob o Nubbo, então ele fica na área de trabalho sem anexar nenhuma.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está pronto.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>Não foi possível copiar %1.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Fazer uma pergunta sobre ele</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>Não foi possível copiar %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 está pronto</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Ativar som</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Mover a ilha</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Arraste para mover a ilha</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>não foi possível ler</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>sem e-mail novo</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 não lido</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 não lidos</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>Nenhuma conta Google conectada</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>Sem e-mail novo</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Nível do microfone</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Escolha a tela a gravar</translation>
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
        <translation>Permitir que o Pebblo controle a música</translation>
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
        <translation>Plano do Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Reinícios</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Plano do Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>Aguardando a primeira leitura</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>há %1 h</translation>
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
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>em %1 h %2 min</translation>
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
        <translation>Sua semana com agentes</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>Nenhuma atividade de agentes na semana passada</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>programando</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>sessão</numerusform>
            <numerusform>sessões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>arquivo</numerusform>
            <numerusform>arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>comandos</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Compartilhar imagem</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>TEMPO PROGRAMANDO COM AGENTES</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>SESSÕES</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>ARQUIVOS</translation>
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
        <translation>Projeto principal</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Dia mais ativo</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Sessão mais longa</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Aprovadas</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Negadas</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiada!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>linhas</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>pergunta</numerusform>
            <numerusform>perguntas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Gravar</translation>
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
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Escolha a tela no seletor ao clicar em Gravar.</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Câmera em um canto</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>A câmera será incluída no vídeo. Ele é salvo na pasta Vídeos/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>Não é possível abrir o seletor de tela.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>Nenhuma câmera disponível.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>Não foi possível iniciar a câmera.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Parar e salvar gravação</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>O Pebblo está gravando a tela</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Tela e voz · salvo localmente</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Preparando gravação…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>Não há como gravar a tela neste sistema.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Gravação cancelada</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Permita o microfone nas configurações de privacidade do sistema ou desative Voz.</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Permita a câmera nas configurações de privacidade do sistema ou desative Câmera.</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Iniciando gravação…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Arquivo parcial: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Gravação interrompida</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Salvando gravação…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>O salvamento não foi confirmado.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Gravando tela e voz</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Gravando a tela</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>O arquivo de destino mudou durante a gravação; ele não foi substituído.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Gravação salva</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Não foi possível salvar: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Arquivo recuperável: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>A gravação anterior foi interrompida. Ela foi salva em: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>As gravações anteriores foram interrompidas. Elas foram salvas em: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>Não foi possível nomear uma gravação interrompida. Arquivo recuperável: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Gravação recuperada</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Preparação cancelada ao sair do aplicativo.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Gravação cancelada ao sair do aplicativo.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>Não é possível iniciar o PipeWire.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Não é possível conectar ao PipeWire para receber a tela.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>Não é possível receber a tela compartilhada (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>A tela deixou de ser compartilhada antes de a gravação começar.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>A área de trabalho não enviou nenhuma imagem da tela.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>A tela compartilhada foi perdida: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>Não há barramento de sessão: não é possível pedir a tela à área de trabalho.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>Você cancelou a gravação na caixa de diálogo da área de trabalho.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>A área de trabalho não deu acesso à tela.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>O portal de captura de tela não abriu uma sessão.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>A área de trabalho não compartilhou nenhuma tela.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>A área de trabalho encerrou a sessão de captura.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>O portal não deu acesso ao PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>Esta área de trabalho não oferece gravação de tela pelo portal (xdg-desktop-portal com ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>O portal de captura de tela não responde.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>O portal de captura de tela falhou: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>A captura já está em andamento.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Gravação cancelada antes de começar.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>A tela que você escolher na caixa de diálogo da área de trabalho</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Gravar tela</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Opções de gravação</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Nível do microfone</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>Sem microfone</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Parar e salvar a gravação</translation>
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
        <translation>Conta Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Entre para ter as mesmas tarefas neste computador e nos seus outros computadores (inclusive Windows). O Pebblo não pede isso ao iniciar.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Criar uma conta nova</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Código de convite</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Criar conta e entrar</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Escolha as ferramentas que você usa. O Pebblo mostra apenas o que você declarar aqui.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Responder na ilha às perguntas e permissões das sessões de terminal</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Requer uma versão mais recente do Hermes — execute: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Mostra o uso do seu plano do Codex (limite semanal e reinícios gratuitos restantes) no cabeçalho da ilha. O Pebblo consulta a CLI do Codex (codex app-server) quando a pílula aparece; nada é instalado. O Codex precisa ter a sessão iniciada com o ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Mostrar o plano do Codex na ilha</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude e Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Use suas contas do Claude e do Codex com a assinatura delas em Sessões.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Abrir contas</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Servidores de modelos locais</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Modelo do chat</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Chaves dos provedores</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Chave de API da Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Chave de API do Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>Chave de API da OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Modelo da Anthropic, ex.: claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Usar modelo</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude sem Pro nem Max (chave de API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>O “Conectar” do Claude Code exige um plano Pro ou Max. Sem ele, cole uma chave de console.anthropic.com: paga-se por uso e o Pebblo mostra o custo antes de Organizar. Ela nunca é usada se você não a salvar aqui.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Chave salva (%1).</translation>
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
        <translation>Salvar modelo</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Salvar e verificar</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google e Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>Qualquer conta Google (Gmail ou de trabalho), e várias ao mesmo tempo. O Nubbo avisa sobre e-mails novos: só remetente e assunto, nunca o conteúdo.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Conectar com o Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Adicionar outra conta Google…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>Cada aplicativo tem seu mascote. Escolha até oito em Pílulas ativas.</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Animações do personagem</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>Reduzir movimento está ativado nas configurações da área de trabalho. O personagem fica parado.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Desative as animações para manter o personagem visível e parado.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Abrir pasta de sons</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Recarregar sons</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n personalizado</numerusform>
            <numerusform>%n personalizados</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Coloque na pasta de sons um arquivo com o nome de um dos sons do Nubbo (finish.wav, approval.mp3, greet.m4a…) para substituí-lo e clique em Recarregar.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Abrir ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Passar o ponteiro sobre a ilha a abre; ela se recolhe logo depois que o ponteiro sai. Clique dentro para mantê-la aberta.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Fechar após</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>s de inatividade</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Ocultar após</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>min sem movimento</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Mostrar o Nubbo em</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>O Nubbo fica em uma pequena barra no topo da tela. Seguir o mouse o leva para a tela do cursor enquanto está fechado.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Redefinir posição</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Painel de Tarefas: arraste as bordas para redimensioná-lo</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Redefinir tamanho</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Abra a ilha e arraste o ícone de setas do cabeçalho para movê-la.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Mostrar a ilha com um atalho</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>pressionar isto → a ilha abre</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Abrir o Pebblo ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Resumo semanal</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Manter um histórico das minhas sessões de programação</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Armazenado localmente neste computador. Nada sai dele. Mantido por 12 semanas.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Ocultar nomes de projetos nas imagens compartilhadas</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Reiniciar o Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>Aplica-se na próxima inicialização</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>Monitorando %1 de %2</translation>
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
        <translation>Conectar com o GitHub…</translation>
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
        <translation>Conectar com o Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Trabalho e produtividade</translation>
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
        <translation>Pagamentos e faturamento</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Pedir uma melhoria ou relatar um erro</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>Chega a quem mantém o Pebblo junto com seu nome de usuário, a versão e o sistema. É preciso ter entrado na Conta Pebblo (Geral).</translation>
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
        <translation>Pedidos de todos</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Seus pedidos</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Ninguém enviou pedidos ainda.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Você ainda não enviou nenhum.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Resposta para quem enviou</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Resposta: </translation>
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
        <translation>Pressione as teclas…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>Com o painel de Tarefas aberto e sem estar digitando em um campo.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>O serviço do Pebblo ainda não foi iniciado.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Sessão iniciada como **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Sincroniza automaticamente a cada 5 minutos e alguns segundos após cada alteração. Última: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Tarefas sincronizadas.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Sessão encerrada.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Chave removida.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Ainda não é possível: o Pebblo ainda precisa ser registrado no Google (feito uma única vez). Assim que estiver, este botão abrirá o login do Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Escolha a conta no navegador.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Melhoria</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Enviado. Aqui você verá quando for atendido.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>Este pedido não pode ser salvo: não tem um identificador válido.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Tela com a ilha</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Tela principal (painel)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Seguir o mouse</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Tela salva (não conectada)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Posição da ilha: movida por você</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Posição da ilha: no topo, ao centro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hooks não instalados</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Plugin não instalado</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Chave não configurada</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Digite primeiro a URL e a chave de API do n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ Nenhum fluxo do n8n encontrado.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Digite primeiro o token da Vercel.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ Nenhum projeto da Vercel encontrado.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Configurações do Pebblo</translation>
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
        <translation>Uso do plano</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Desativado: as sessões do Claude Code em um terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm e os demais, também dentro do tmux ou screen) aparecem na ilha, mas suas perguntas e pedidos de permissão são feitos no terminal. Ativado: a ilha os mostra primeiro, e o terminal espera até você responder lá ou fechar a ilha (até 2 min). Sessões no VS Code e no Cursor sempre perguntam na ilha.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Os hooks do Claude Code do Pebblo estão desatualizados.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Atualizar hooks</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Instalar hooks</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Confirmar e escrever</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Revise o arquivo proposto e confirme para escrevê-lo.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Instalar plugin</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Revise o arquivo do plugin e confirme.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Hooks do Gemini CLI instalados</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Hook do Antigravity instalado</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Hooks do Codex instalados</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Hooks do Copilot instalados</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Hooks do Muse Code instalados</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>Plugin do OpenCode instalado</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Plugin do Amp instalado</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Plugin do Hermes instalado</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Responder na ilha às aprovações do Hermes</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>O Hermes pede aprovação na ilha e, como alternativa, no próprio prompt.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>O Hermes pede aprovação no próprio terminal.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Hooks do Claude Code escritos em settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Hooks do Claude Code removidos.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Chaves das integrações salvas no chaveiro.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Chaves do chat salvas no chaveiro.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>O chaveiro não aceitou estes itens, e nada mais foi escrito para eles: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Fluxos monitorados</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Projetos monitorados</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>Nenhum chaveiro em execução (Secret Service), então as chaves não podem ser salvas. O Pebblo nunca as escreve em um arquivo sem criptografia: inicie o GNOME Keyring, o KWallet ou o KeePassXC e abra esta janela de novo.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ O endereço deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ não responde em %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ não lista nenhum modelo de chat.</translation>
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
        <translation>Esta versão não consegue listar servidores de modelos locais.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Hooks do Gemini CLI instalados.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Hooks do Gemini CLI removidos.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Hook do Antigravity instalado.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Hook do Antigravity removido.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Hooks do Codex instalados.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Hooks do Codex removidos.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>O Codex agora confia nos hooks do Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>O Codex confia nestes hooks e os executa.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Confiar no Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>O Codex não listou os hooks do Pebblo como confiáveis. Inicie o Codex uma vez e escolha "Trust all and continue".</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Ou deixe o Pebblo registrar a confiança agora: ele pede ao seu Codex as impressões digitais dos hooks e as escreve em ~/.codex/config.toml, após um backup.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Hooks do Copilot instalados.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Hooks do Copilot removidos.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Hooks do Muse Code instalados.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Hooks do Muse Code removidos.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>Plugin do OpenCode instalado.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>Plugin do OpenCode removido.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Plugin do Amp instalado.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Plugin do Amp removido.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Plugin do Hermes instalado.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Plugin do Hermes removido.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Retransmissor da linha de status instalado.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Retransmissor da linha de status removido.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>O Claude Code informa o uso do seu plano pela linha de status; o retransmissor do Pebblo o repassa e continua executando sua própria linha de status.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Mostrar o plano do Claude na ilha</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Retransmissor da linha de status instalado</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Retransmissor da linha de status não instalado</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Instalar retransmissor</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Remover retransmissor</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>Dentro da ilha</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Usado por outro programa</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Usado por %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Mostrar ou ocultar a ilha</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Abrir o chat</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Ir para o alerta pendente</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Ir para o terminal</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Anexar a janela em primeiro plano</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Próxima pílula</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Pílula anterior</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Ativar ou desativar sons</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Levar o mascote à área de trabalho e de volta</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Guarda-roupa</translation>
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
        <translation>Agente seguinte ou anterior</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Agente por número</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Percorrer os itens de um cartão</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Abrir o item selecionado</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Mostrar as alterações</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Manter a ilha aberta</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Fechar a ilha</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Pílula principal</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Demonstração</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Reproduz na ilha uma sessão de agente roteirizada.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Iniciar demonstração</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Parar demonstração</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Pílulas ativas</translation>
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
        <translation>Integrações</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>Nova ideia para organizar</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Percorrer a lista</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Abrir a tarefa</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Concluir ou reabrir</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Marcar em andamento</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Marcar em espera</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Filtros: Abertas, Hoje, Em andamento, Em espera, Fechadas, Todas</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tarefas, Agenda, Conexões, Memória</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Organizar a ideia com o Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Fechar ou voltar</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Ver esta lista em Tarefas</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>Chave de API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>Endereço do remetente  (voce@exemplo.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL da instância  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Token  (ghp_… ou github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>Ou autorize sua conta no navegador em Contas. Com a CLI do GitHub conectada (gh auth login), não é preciso token.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Chave secreta  (sk_live_… ou sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>Chave de API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Escolha seu espaço de trabalho e autorize a conexão oficial do Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Token  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>Chave de API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Token de aplicativo privado</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>Chave de API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Token  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Token de conta de serviço  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Token de acesso  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Onde você programa</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA para o chat</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 mascotes extras</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>Atalhos de teclado do %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>Não é possível ler %1 — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 não é um JSON válido — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 mudou desde a pré-visualização. Nada foi escrito — revise-o de novo.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>Não foi possível fazer backup de %1. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>Não foi possível escrever %1. O original está intacto.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 tem uma chave repetida — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks" tem um tipo inesperado — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>Não foi possível fazer backup de %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>O Python 3 é necessário, mas %1 não existe ou não é executável. Execute: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>Não foi possível salvar a linha de status anterior em %1: %2 — o Pebblo não mexeu em settings.json.</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks"["%2"] tem um tipo inesperado — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 mudou desde a pré-visualização. Atualize e tente de novo.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>Não é possível ler ~/.codex/hooks.json — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>O Codex não foi encontrado. Inicie o Codex uma vez e escolha "Trust all and continue".</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Não foi possível iniciar o Codex: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>O Codex não listou os próprios hooks. Inicie o Codex uma vez e escolha "Trust all and continue".</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>Não é possível ler ~/.codex/config.toml — o Pebblo não mexeu nele.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>Não foi possível escrever ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>Não há hooks do Antigravity para remover.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>Não há hooks do Copilot para remover.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 não foi gerado pelo Pebblo — não será excluído.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>Não há plugin do OpenCode para remover.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>Não há plugin do Amp para remover.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>Não há plugin do Hermes para remover.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py não foi gerado pelo Pebblo — não será excluído.</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>As configurações de teclado do GNOME não estão instaladas (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>As configurações do GNOME não aceitaram o atalho "%1".</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>As configurações do GNOME não aceitaram a lista de atalhos personalizados.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>Estes atalhos estão atribuídos no sway, cada um executando “pebblo --action …”. Ao desatribuí-los, só as teclas do Pebblo são removidas.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>Em uma sessão Wayland, o sway não dá teclas próprias a nenhum programa. O Pebblo pode atribuir estes atalhos no sway (bindsym, enviados de novo quando o sway recarrega), cada um executando “pebblo --action …”. Seu arquivo de configuração não é alterado; uma atribuição sua nas mesmas teclas é substituída até o sway recarregar.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>Estes atalhos estão nos atalhos de teclado personalizados do %1 como “Pebblo: …”, cada um executando “pebblo --action …”. Ao removê-los, só os do Pebblo são retirados.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>Em uma sessão Wayland, o %1 não dá teclas próprias a nenhum programa. O Pebblo pode adicionar estes atalhos aos atalhos de teclado personalizados do %1 (Configurações, Teclado), cada um executando “pebblo --action …”. Seus próprios atalhos personalizados ficam como estão.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Remover do sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Atribuir no sway</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>Remover dos atalhos do %1</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>Adicionar aos atalhos do %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>Esta área de trabalho não tem atalhos de teclado aos quais o Pebblo possa adicionar.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Testar animação de alerta</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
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
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify não instalado</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Abrir Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Obter Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Permitir que o Pebblo controle o Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — abra o Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Anúncio</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Aleatório ativado</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Aleatório desativado</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir ativado</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Repetir desativado</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Modo demonstração</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Abrir Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Resumo semanal</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Parar demonstração</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Chapéu de festa</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Gorro</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Coroa</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Óculos de sol</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Óculos redondos</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Cachecol</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Chapéu de bruxa</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Abóbora</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Gorro de Papai Noel</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Orelhas de coelho</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Chifres de diabo</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Orelhas de gato</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Vampiro</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Parafusos de Frankenstein</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Gorro de elfo</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Boné</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Fones de ouvido</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Chapéu de chef</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Chapéu de caubói</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Coroa de flores</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Gravata-borboleta</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Dino</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Sapo</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Tubarão</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Galinha</translation>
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
        <translation>Cavaleiro</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Abelha</translation>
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
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Axolote</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Mago</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Natal</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Detetive</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>Caubói</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Alienígena</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>Auto (estações)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Auto · segue as estações (agora: </translation>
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
        <translation>Vestir </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(nenhuma pasta)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Os arquivos do Pebblo não foram encontrados</translation>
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
        <translation>Sair do Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>O serviço do Pebblo ainda não foi iniciado.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>Não foi possível verificar a conexão.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>O espaço de trabalho não está em %1: é preciso a pasta workspace do código do Pebblo, com suas páginas em dist/ (dist/index.html). Indique outra pasta com PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>O Node.js, necessário para o espaço de trabalho, não está instalado: instale o pacote nodejs do Debian (script/bootstrap o instala).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Não foi possível iniciar o Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>Não foi possível passar o token ao serviço.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>O serviço local parou de repente.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>O serviço local terminou (status %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>O espaço de trabalho não está disponível</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>O serviço local parou; está sendo reiniciado.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Outro programa está escutando na porta %1 do serviço local.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>O serviço local não responde.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>O endereço do serviço não é válido.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>O serviço não termina. Saia do Pebblo e abra-o de novo.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>Este Pebblo foi compilado sem o espaço de trabalho.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Executa</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Lê</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Escreve</translation>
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
        <translation>Busca na web</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Tarefas</translation>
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
        <translation>Notebook</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Testa</translation>
    </message>
</context>
</TS>
