<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>缩小</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>未知操作“%1”；可用操作：%2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>选项“--action”必须单独使用</translation>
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
        <translation>用法：pebblo [--settings]
       pebblo --workspace [--root &lt;文件夹&gt;] [--node &lt;程序&gt;]
       pebblo --action &lt;名称&gt;

启动 Pebblo：位于屏幕顶部、为您的 AI 编程代理服务的浮岛。
如果 Pebblo 已在运行，则改为打开其浮岛。

选项：
  --settings         打开设置窗口（如有正在运行的 Pebblo，则打开它的）
  --workspace        单独打开网页工作区，位于屏幕边缘，
                     不显示浮岛
  --root &lt;文件夹&gt;    工作区的项目文件夹（隐含 --workspace）
  --node &lt;程序&gt;      运行工作区服务器的 node 程序
                     （隐含 --workspace）
  --action &lt;名称&gt;    让正在运行的 Pebblo 执行该全局快捷键的操作
                     （由桌面自身的按键绑定调用）；名称如下：
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         显示此帮助并退出
  --version          显示版本并退出
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo 未在运行。</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>没有会话总线，因此无法向正在运行的 Pebblo 发出请求。</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo 未在此会话总线上运行。</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>正在运行的 Pebblo 不认识操作“%1”。</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>正在运行的 Pebblo 没有响应（%1）。</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo 需要 X11 显示：此 Wayland 会话没有 XWayland（未设置 DISPLAY）。</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo 需要 X11 显示，但未设置 DISPLAY。</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo 无法打开 X11 显示“%1”。</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>完全隐藏（可从托盘图标恢复）</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>完全隐藏</translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>%1s</source>
        <comment>seconds, on the auto-close choices</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Abrir Cuentas</source>
        <translation>打开账户</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>没有已安排的通话</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>通过邮件发送</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>一次点得太多了。</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>稍等一下——三秒后回来工作。</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>听写语言</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>其他语言</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>差异过大</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>无更改</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>当前没有正在运行的任务。</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>拖入文件或窗口，或者随便问我。</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>询问 Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>因错误而停止</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>本轮已停止。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code 已完成</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>这里什么都没有</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新邮件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code 正在提问</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>在终端中回复</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>您的回答…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>打开任务</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>关闭侧边栏</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>您想用它做什么？</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>会话已结束</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>打开 Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>打开终端</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>代理的本轮因错误而停止。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln 次贡献</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>无贡献</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>我的 PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>待审查</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln 项</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>全部通过</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>没有仓库</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>默认分支 CI</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>星标总数</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>此版本尚不提供该卡片。</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>网页访问</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>正在播放 · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>钩子已安装</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>钩子未安装</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>就绪 · 无需设置</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>未配置密钥</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>已连接 · 上次运行成功</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>已连接 · 上次运行失败</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>已连接 · 正在加载…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>观看视频</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>打开 Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>打开 Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>打开 Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>与 %@ 聊天</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>在“账户”中连接您的工作区并搜索页面。</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>在“账户”中使用您的账户登录。</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>工作流</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>暂不支持从浮岛发送邮件。</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>聊天页面暂不可用。</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>网页工作区暂不可用。</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>浮岛设置暂不可用：请使用设置窗口。</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>衣橱暂不可用。</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>每周回顾暂不可用。</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 小时</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>将文件拖放到此处</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>与 %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>缺少收件人。</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>选项…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>已逾期</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>受阻</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>轮到您</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>自动关闭 · %1 秒</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME 不允许 Pebblo 将终端置于前台；请自行打开。</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>已连接 · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>已配置密钥 · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln 个未完成</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · 今天 %2</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>无法读取任务列表（state.json）。</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>没有未完成的任务</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME 不允许 Pebblo 得知 Nubbo 下方是哪个窗口，因此 Nubbo 留在桌面上，不附加任何窗口。</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 已就绪。</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>无法复制 %1。</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上传 %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>就此提问</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>无法复制 %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 已就绪</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>取消静音</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>移动浮岛</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>拖动以移动浮岛</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>没有新邮件</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 封未读</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 封未读</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>未连接 Google 账户</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>没有新邮件</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>麦克风音量</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>选择要录制的屏幕</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>允许 Pebblo 控制音乐播放器</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>音量 %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Codex 套餐</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Claude 套餐</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>正在等待首次读数</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 小时</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>正在重置</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>%1 小时 %2 分钟后</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>您与代理的一周</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>上周没有代理活动</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>编程</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>次会话</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>条命令</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>分享图片</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>与代理一起编程的时间</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>最常用代理</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>最常用项目</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>最忙的一天</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>最长会话</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>分享…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>行</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>个问题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>按下“录制”后在选择器中选择屏幕。</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>角落显示摄像头</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>摄像头画面将包含在视频中。视频保存在 Videos/Pebblo 文件夹中。</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>无法打开屏幕选择器。</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>没有可用的摄像头。</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>摄像头无法启动。</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>停止并保存录制</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo 正在录制屏幕</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>屏幕和声音 · 本地保存</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>正在准备录制…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>此系统无法录制屏幕。</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>录制已取消</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>请在系统隐私设置中允许使用麦克风，或关闭“语音”。</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>请在系统隐私设置中允许使用摄像头，或关闭“摄像头”。</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>正在开始录制…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>同名文件已存在</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> 部分文件： </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>录制已中断</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>正在保存录制…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>未确认保存。</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>正在录制屏幕和声音</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>正在录制屏幕</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>目标文件在录制期间发生了变化，未将其替换。</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>录制已保存</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>无法保存： </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>。可恢复的文件： </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>上次录制被中断。已保存到： </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>之前的录制被中断。已保存到： </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>无法为中断的录制命名。可恢复的文件： </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>录制已恢复</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>应用程序退出，已取消准备。</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>应用程序退出，已取消录制。</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>无法启动 PipeWire。</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Pebblo 无法连接到 PipeWire 以接收屏幕画面。</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>无法接收共享的屏幕（PipeWire：%1）。</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>录制开始前屏幕共享已停止。</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>桌面没有发送任何屏幕画面。</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>共享的屏幕已丢失：%1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>没有会话总线：无法向桌面请求屏幕。</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>您在桌面的对话框中取消了录制。</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>桌面未授予屏幕访问权限。</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>屏幕捕获门户未打开会话。</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>桌面没有共享任何屏幕。</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>桌面关闭了捕获会话。</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>门户未授予 PipeWire 访问权限。</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>此桌面不支持通过门户录制屏幕（带 ScreenCast 的 xdg-desktop-portal）。</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>屏幕捕获门户没有响应。</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>屏幕捕获门户出错：%1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>捕获已在进行中。</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>录制在开始前已取消。</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>在桌面对话框中选择的屏幕</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>录制选项</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>无麦克风</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>停止并保存录制</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Pebblo 账户</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>登录后，可在这台计算机和您的其他计算机（包括 Windows）上使用相同的任务。Pebblo 不会在启动时要求登录。</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>创建新账户</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>邀请码</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>创建账户并登录</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>选择您使用的工具。Pebblo 只显示您在此处声明的内容。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>在浮岛中回答终端会话的提问和权限请求</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>需要更新版本的 Hermes——请运行：hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>在浮岛顶部显示您的 Codex 套餐用量（每周限额和剩余免费重置次数）。显示该胶囊时，Pebblo 会询问 Codex CLI（codex app-server）；无需安装任何内容。Codex 必须已使用 ChatGPT 登录。</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>在浮岛中显示 Codex 套餐</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude 和 Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>在“会话”中通过订阅使用您的 Claude 和 Codex 账户。</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>打开账户</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>本地模型服务器</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>聊天模型</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>提供商密钥</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Anthropic API 密钥  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Google AI API 密钥  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>OpenAI API 密钥  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Anthropic 模型，例如 claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>使用模型</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>没有 Pro 或 Max 的 Claude（API 密钥）</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>Claude Code 的“连接”需要 Pro 或 Max 套餐。若没有，请粘贴来自 console.anthropic.com 的密钥：按用量付费，Pebblo 会在“整理”前显示费用。除非您在此处保存，否则绝不会使用该密钥。</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>密钥已保存（%1）。</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>保存模型</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>保存并检查</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>移除密钥</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google 和 Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>任意 Google 账户（Gmail 或工作账户），可同时添加多个。Nubbo 会提醒您有新邮件：只显示发件人和主题，从不显示内容。</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>连接 Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>添加其他 Google 账户…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>动效</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>每个应用都有自己的吉祥物。可在“启用的胶囊”中最多选择八个。</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>角色动画</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>桌面设置中已开启“减少动画”。角色将保持静止。</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>关闭动画可让角色保持可见且静止。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>启用声音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>打开声音文件夹</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>重新加载声音</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n 个自定义</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>将与 Nubbo 某个声音同名的文件（finish.wav、approval.mp3、greet.m4a…）放入声音文件夹即可替换该声音，然后点击“重新加载”。</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>悬停时打开</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>指针悬停在浮岛上时会将其打开；指针离开后不久会再次收起。在内部点击可使其保持打开。</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>关闭前等待</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>秒（无操作）</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>隐藏前等待</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>分钟（无移动）</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Nubbo 显示在</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo 位于屏幕顶部的一个小栏中。选择“跟随鼠标”时，它在关闭状态下会移到光标所在的屏幕。</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>重置位置</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>任务面板：拖动边缘可调整大小</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>重置大小</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>打开浮岛，拖动其顶部的箭头图标即可移动浮岛。</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>使用快捷键显示浮岛</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>按下此键 → 浮岛打开</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>登录时启动 Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>每周回顾</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>保留我的编程会话历史</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>存储在本机上，不会外传。保留 12 周。</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>在分享的图片中隐藏项目名称</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>重启 Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>下次启动时生效</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>加载列表</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>已关注 %1 个，共 %2 个</translation>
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
        <translation>连接 GitHub…</translation>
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
        <translation>连接 Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>工作与效率</translation>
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
        <translation>付款与账单</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>请求改进或报告缺陷</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>它会连同您的用户名、版本和系统信息一起发送给 Pebblo 的维护者。您需要先登录 Pebblo 账户（“常规”）。</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>所有人的请求</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>您的请求</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>还没有人发送请求。</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>您还没有发送任何请求。</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>给发送者的回复</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>回复： </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>请按键…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>在任务面板打开且未在输入框中输入时。</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo 服务尚未启动。</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>已登录为 **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>每 5 分钟以及每次更改后几秒自动同步。上次： </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>任务已同步。</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>已退出登录。</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>密钥已移除。</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>暂不可用：Pebblo 仍需在 Google 注册（只需一次）。注册完成后，此按钮将打开 Google 登录页面。</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>请在浏览器中选择账户。</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>缺陷</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>想法</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>已发送。处理后会在此处显示。</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>无法保存此请求：它没有有效的标识符。</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>浮岛所在屏幕</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>主屏幕（面板）</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>跟随鼠标</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>已保存的屏幕（未连接）</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>浮岛位置：已手动移动</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>浮岛位置：顶部居中</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>钩子未安装</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>插件未安装</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>未配置密钥</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ 请先输入 n8n URL 和 API 密钥。</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ 未找到 n8n 工作流。</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ 请先输入 Vercel 令牌。</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ 未找到 Vercel 项目。</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Pebblo 设置</translation>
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
        <translation>套餐用量</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>关闭：终端中的 Claude Code 会话（GNOME Terminal、Konsole、kitty、Tilix、xterm 等，包括在 tmux 或 screen 中运行的）会显示在浮岛中，但其提问和权限请求在终端中进行。开启：浮岛会先显示这些请求，终端会一直等待，直到您在浮岛中回答或关闭浮岛（最长 2 分钟）。VS Code 和 Cursor 中的会话始终在浮岛中提问。</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Pebblo 的 Claude Code 钩子已过时。</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>更新钩子</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>安装钩子</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>确认并写入</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>请检查建议的文件，然后确认写入。</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>安装插件</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>请检查插件文件，然后确认。</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Gemini CLI 钩子已安装</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Antigravity 钩子已安装</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Codex 钩子已安装</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Copilot 钩子已安装</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Muse Code 钩子已安装</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>OpenCode 插件已安装</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Amp 插件已安装</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Hermes 插件已安装</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>在浮岛中回应 Hermes 的审批请求</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes 会在浮岛中请求批准，否则回退到其自身的提示。</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes 会在其终端中请求批准。</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Claude Code 钩子已写入 settings.json。</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Claude Code 钩子已移除。</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>集成密钥已保存到密钥环。</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>聊天密钥已保存到密钥环。</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>密钥环未接受以下项目，也未为其写入其他任何内容：%@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>关注的工作流</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>关注的项目</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>没有正在运行的密钥环（Secret Service），因此无法保存密钥。Pebblo 绝不会将密钥写入明文文件：请启动 GNOME Keyring、KWallet 或 KeePassXC，然后重新打开此窗口。</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ 地址必须以 http:// 或 https:// 开头。</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ 在 %2$@ 没有响应。</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ 没有列出任何聊天模型。</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>已连接：%n 个模型。</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>此版本无法列出本地模型服务器。</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Gemini CLI 钩子已安装。</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Gemini CLI 钩子已移除。</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Antigravity 钩子已安装。</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Antigravity 钩子已移除。</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Codex 钩子已安装。</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Codex 钩子已移除。</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex 现已信任 Pebblo 的钩子。</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex 信任并运行这些钩子。</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>在 Codex 中信任</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex 未将 Pebblo 的钩子列为受信任。请启动一次 Codex 并选择“Trust all and continue”。</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>或者让 Pebblo 立即记录信任：它会向您的 Codex 获取钩子的指纹，并在备份后写入 ~/.codex/config.toml。</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Copilot 钩子已安装。</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Copilot 钩子已移除。</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Muse Code 钩子已安装。</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Muse Code 钩子已移除。</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>OpenCode 插件已安装。</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>OpenCode 插件已移除。</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Amp 插件已安装。</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Amp 插件已移除。</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Hermes 插件已安装。</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Hermes 插件已移除。</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>状态行中继已安装。</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>状态行中继已移除。</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code 通过其状态行报告您的套餐用量；Pebblo 的中继会转发这些信息，并仍会运行您自己的状态行。</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>在浮岛中显示 Claude 套餐</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>状态行中继已安装</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>状态行中继未安装</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>安装中继</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>移除中继</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>浮岛内</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>已被其他程序占用</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>已被 %@ 使用</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>显示或隐藏浮岛</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>打开聊天</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>转到待处理的提醒</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>跳转到终端</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>附加前台窗口</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>下一个胶囊</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>上一个胶囊</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>开启或关闭声音</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>将吉祥物移到桌面或移回</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>衣橱</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>下一个或上一个代理</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>按编号选择代理</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>在卡片项目间移动</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>打开所选项目</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>显示更改</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>新对话</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>保持浮岛打开</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>关闭浮岛</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>主胶囊</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>在浮岛中播放预设的代理会话。</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>开始演示</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>启用的胶囊</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>新建待整理的想法</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>在列表中移动</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>打开任务</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>完成或重新打开</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>标记为进行中</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>标记为等待中</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>筛选：未完成、今天、进行中、等待中、已关闭、全部</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>任务、日程、连接、记忆</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>用 Claude 整理想法</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>关闭或返回</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>在任务中显示此列表</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>API 密钥  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>发件人地址  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>实例 URL  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>令牌  (ghp_… 或 github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>或者在“账户”中通过浏览器授权您的账户。如果 GitHub CLI 已登录（gh auth login），则无需令牌。</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>私密密钥  (sk_live_… 或 sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>API 密钥  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>选择您的工作区并授权 Notion 官方连接。</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>令牌  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>API 密钥  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>私有应用令牌</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>API 密钥  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>令牌  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>服务账户令牌  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>访问令牌  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>编程环境</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>聊天使用的 AI</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 个额外吉祥物</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>%1 按键绑定</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>无法读取 %1——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 不是有效的 JSON——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 在预览后已更改。未写入任何内容——请重新检查。</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>无法备份 %1。未写入任何内容。</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>无法写入 %1。原文件未被改动。</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 中有重复的键——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1："hooks" 的类型不符合预期——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>无法备份 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>需要 Python 3，但 %1 不存在或不可执行。请运行：sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>无法将原状态行保存到 %1：%2——Pebblo 未改动 settings.json。</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1："hooks"["%2"] 的类型不符合预期——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 在预览后已更改。请刷新后重试。</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>无法读取 ~/.codex/hooks.json——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>未找到 Codex。请启动一次 Codex 并选择“Trust all and continue”。</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>无法启动 Codex：%1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex 未列出其钩子。请启动一次 Codex 并选择“Trust all and continue”。</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>无法读取 ~/.codex/config.toml——Pebblo 未改动它。</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>无法写入 ~/.codex/config.toml：%1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>没有可移除的 Antigravity 钩子。</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>没有可移除的 Copilot 钩子。</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 不是由 Pebblo 生成的——不会删除。</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>没有可移除的 OpenCode 插件。</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>没有可移除的 Amp 插件。</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>没有可移除的 Hermes 插件。</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py 不是由 Pebblo 生成的——不会删除。</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>未安装 GNOME 的键盘设置（gnome-settings-daemon）。</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>GNOME 设置未接受快捷键“%1”。</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>GNOME 设置未接受自定义快捷键列表。</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>这些快捷键已在 sway 中绑定，每个都运行“pebblo --action …”。解除绑定只会移除 Pebblo 的按键。</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>在 Wayland 会话中，sway 不向程序提供自己的按键。Pebblo 可以在 sway 中绑定这些快捷键（bindsym，sway 重新加载时会再次发送），每个都运行“pebblo --action …”。您的配置文件不会被更改；在 sway 重新加载之前，您在相同按键上的绑定会被替换。</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>这些快捷键以“Pebblo: …”的名称位于 %1 的自定义键盘快捷键中，每个都运行“pebblo --action …”。移除它们只会移除 Pebblo 的快捷键。</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>在 Wayland 会话中，%1 不向程序提供自己的按键。Pebblo 可以将这些快捷键添加到 %1 的自定义键盘快捷键中（设置 › 键盘），每个都运行“pebblo --action …”。您自己的自定义快捷键保持不变。</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>从 sway 解除绑定</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>在 sway 中绑定</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>从 %1 快捷键中移除</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>添加到 %1 快捷键</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>此桌面没有可供 Pebblo 添加的按键绑定。</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>试看提醒动画</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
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
        <translation>未在播放</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>未安装 Spotify</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>打开 Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>获取 Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>允许 Pebblo 控制 Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — 打开 Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>广告</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>随机播放：开</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>随机播放：关</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>循环播放：开</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>循环播放：关</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>打开 Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>每周回顾</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>停止演示</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>派对帽</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>毛线帽</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>王冠</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>墨镜</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>圆框眼镜</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>蝴蝶结</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>围巾</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>女巫帽</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>南瓜</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>圣诞帽</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>兔耳朵</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>恶魔角</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>猫耳朵</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>吸血鬼</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>科学怪人螺栓</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>精灵帽</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>鸭舌帽</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>厨师帽</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>牛仔帽</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>花环</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>领结</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>恐龙</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>熊</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>青蛙</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>鲨鱼</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>小鸡</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>寿司</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>宇航员</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>骑士</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>蜜蜂</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>熊猫</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>奶牛</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>海盗</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>忍者</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>游戏玩家</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>美西螈</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>巫师</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>圣诞节</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>侦探</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>飞行员</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>牛仔</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>外星人</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>自动（季节）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>自动 · 随季节变化 (当前： </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>自动 · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>装扮 </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>（无文件夹）</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>找不到 Pebblo 的文件</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>打开 Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>隐藏 Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>退出 Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo 服务尚未启动。</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>无法检查连接。</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>工作区不在 %1：需要 Pebblo 代码中的 workspace 文件夹，其页面位于 dist/（dist/index.html）。可用 PEBBLO_WORKSPACE_ROOT 指定其他文件夹。</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>未安装工作区所需的 Node.js：请安装 Debian 的 nodejs 软件包（script/bootstrap 会安装它）。</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>无法启动 Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>无法将令牌传递给服务。</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>本地服务意外停止。</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>本地服务已结束（状态 %1）。</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>工作区不可用</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>本地服务已停止，正在重新启动。</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>另一个程序正在监听本地服务的端口 %1。</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>本地服务没有响应。</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>服务地址无效。</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>服务无法结束。请退出 Pebblo 后重新打开。</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>此 Pebblo 构建时未包含工作区。</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>搜索网页</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>列出</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>笔记本</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>测试</translation>
    </message>
</context>
</TS>
