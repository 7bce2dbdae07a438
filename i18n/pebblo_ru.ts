<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>параметру '%1' нужно значение</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>неизвестное действие '%1'; доступные действия: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>неизвестный параметр '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>неожиданный аргумент '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>параметр '--action' нельзя сочетать с другими</translation>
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
        <translation>Использование: pebblo [--settings]
               pebblo --workspace [--root &lt;папка&gt;] [--node &lt;программа&gt;]
               pebblo --action &lt;имя&gt;

Запускает Pebblo — остров вверху экрана для ваших ИИ-агентов программирования.
Если Pebblo уже запущен, вместо этого открывает его остров.

Параметры:
  --settings         открыть окно настроек (запущенного Pebblo, если он есть)
  --workspace        открыть рабочее веб-пространство отдельно, у края экрана,
                     без острова
  --root &lt;папка&gt;     папка проекта рабочего пространства (подразумевает
                     --workspace)
  --node &lt;программа&gt; программа node, запускающая сервер рабочего
                     пространства (подразумевает --workspace)
  --action &lt;имя&gt;     выполнить в запущенном Pebblo действие этой глобальной
                     комбинации клавиш (их запускают комбинации клавиш
                     самого рабочего стола); имена:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         показать эту справку и выйти
  --version          показать версию и выйти
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo не запущен.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>нет сеансовой шины, поэтому обратиться к запущенному Pebblo нельзя.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo не запущен на этой сеансовой шине.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>запущенный Pebblo не знает действия '%1'.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>запущенный Pebblo не ответил (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo нужен дисплей X11: в этом сеансе Wayland нет XWayland (DISPLAY не задан).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo нужен дисплей X11, а DISPLAY не задан.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo не может открыть дисплей X11 &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Скрыть полностью (вернуть можно значком в системном лотке)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Скрыть полностью</translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>%1s</source>
        <comment>seconds, on the auto-close choices</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Abrir Cuentas</source>
        <translation>Открыть «Учётные записи»</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>запрашивает разрешение</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>Нет запланированных звонков</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Задать вопрос</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Отправить по почте</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Слишком много тычков сразу.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Секунду — вернусь к работе через три секунды.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Язык диктовки</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Другие языки</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Слишком большой diff</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Нет изменений</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>Сейчас ничего не выполняется.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Перетащите файл или окно либо спросите что угодно.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Спросить Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>остановлен из-за ошибки</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Ход прерван.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code завершил работу</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Здесь пусто</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>ДЕМО</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Новое письмо</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code спрашивает</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Ответить в терминале</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Ваш ответ…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Открыть «Задачи»</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Закрыть боковую панель</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>Что с этим сделать?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Сеанс завершён</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Открыть Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>Открыть терминал</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>Ход агента прерван из-за ошибки.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln вклад</numerusform>
            <numerusform>%Ln вклада</numerusform>
            <numerusform>%Ln вкладов</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>Нет вкладов</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>Мои PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>На проверку</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln элемент</numerusform>
            <numerusform>%1 · %Ln элемента</numerusform>
            <numerusform>%1 · %Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>всё зелёное</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>нет репозиториев</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI основной ветки</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Всего звёзд</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Репозитории</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>Эта карточка пока недоступна в этой версии.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Веб-доступ</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Играет · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Ничего не играет</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Хуки установлены</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Хуки не установлены</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Готово · настройка не нужна</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Ключ не настроен</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Подключено · последний запуск успешен</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Подключено · последний запуск с ошибкой</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Подключено · загрузка…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Записать экран</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Открыть Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Открыть Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Открыть Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>Чат с %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Подключите рабочее пространство и ищите страницы в разделе «Учётные записи».</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Войдите со своей учётной записью в разделе «Учётные записи».</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Развёртывания</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Письма</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Платежи</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Платёж</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>Отправка почты с острова пока недоступна.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>Страница чата пока недоступна.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>Рабочее веб-пространство пока недоступно.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Настройки острова пока недоступны: используйте окно настроек.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>Гардероб пока недоступен.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>Итоги недели пока недоступны.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Агент</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 часов</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>Перетащите файлы сюда</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>через %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>Не указан получатель.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>Просрочена</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Заблокирована</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>Ваша очередь</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Автозакрытие · %1 с</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME не позволяет Pebblo вывести терминал на передний план; откройте его сами.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Подключено · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Ключ настроен · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln открытая</numerusform>
            <numerusform>%Ln открытые</numerusform>
            <numerusform>%Ln открытых</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 сегодня</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>Не удаётся прочитать список задач (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>Нет открытых задач</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME не позволяет Pebblo узнать, какое окно находится под Nubbo, поэтому Nubbo остаётся на рабочем столе и ничего не прикрепляет.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 готов.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>Не удалось скопировать %1.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Задать вопрос о нём</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>Не удалось скопировать %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 готов</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Включить звук</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Переместить остров</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Перетащите, чтобы переместить остров</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>не удалось прочитать</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>нет новой почты</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 непрочитанное</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>непрочитанных: %1</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>Нет подключённых учётных записей Google</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>Нет новой почты</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Уровень микрофона</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Выберите экран для записи</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Разрешить Pebblo управлять музыкой</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>Громкость %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Тариф Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Сбросы</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Тариф Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>Ожидание первых данных</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 часов</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>сбрасывается</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>через %1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>Ваша неделя с агентами</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>На прошлой неделе агенты не работали</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>за кодом</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>сеанс</numerusform>
            <numerusform>сеанса</numerusform>
            <numerusform>сеансов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>файл</numerusform>
            <numerusform>файла</numerusform>
            <numerusform>файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>команд</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>ВРЕМЯ ЗА КОДОМ С АГЕНТАМИ</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>СЕАНСЫ</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>ФАЙЛЫ</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>КОМАНДЫ</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>Главный агент</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>Главный проект</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Самый активный день</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Самый долгий сеанс</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Одобрено</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Поделиться…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>строк</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>вопрос</numerusform>
            <numerusform>вопроса</numerusform>
            <numerusform>вопросов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Выберите экран в окне выбора после нажатия «Записать».</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Камера в углу</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>Камера будет включена в видео. Запись сохраняется в папке Видео/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>Не удаётся открыть окно выбора экрана.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>Нет доступной камеры.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>Не удалось запустить камеру.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Остановить и сохранить запись</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo записывает экран</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Экран и голос · хранится локально</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Подготовка записи…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>В этой системе невозможно записать экран.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Запись отменена</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Разрешите доступ к микрофону в настройках конфиденциальности системы или отключите «Голос».</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Разрешите доступ к камере в настройках конфиденциальности системы или отключите «Камеру».</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Запуск записи…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Частичный файл: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Запись прервана</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Сохранение записи…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>Сохранение не подтверждено.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Запись экрана и голоса</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>Файл назначения изменился во время записи, поэтому он не заменён.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Не удалось сохранить: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Файл для восстановления: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>Предыдущая запись была прервана. Она сохранена в: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>Предыдущие записи были прерваны. Они сохранены в: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>Не удалось дать имя прерванной записи. Файл для восстановления: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Запись восстановлена</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Подготовка отменена при закрытии приложения.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Запись отменена при закрытии приложения.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>Не удаётся запустить PipeWire.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Не удаётся подключиться к PipeWire для получения экрана.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>Не удаётся принять трансляцию экрана (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>Трансляция экрана прекратилась до начала записи.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>Рабочий стол не прислал ни одного изображения экрана.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>Трансляция экрана потеряна: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>Нет сеансовой шины: невозможно запросить экран у рабочего стола.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>Вы отменили запись в диалоге рабочего стола.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>Рабочий стол не дал доступа к экрану.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>Портал захвата экрана не открыл сеанс.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>Рабочий стол не предоставил ни одного экрана.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>Рабочий стол закрыл сеанс захвата.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>Портал не дал доступа к PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>Этот рабочий стол не поддерживает запись экрана через портал (xdg-desktop-portal с ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>Портал захвата экрана не отвечает.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>Ошибка портала захвата экрана: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>Захват уже выполняется.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Запись отменена до начала.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>Экран, выбранный в диалоге рабочего стола</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Записать экран</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Параметры записи</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Уровень микрофона</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Остановить и сохранить запись</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Учётная запись Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Войдите, чтобы видеть одни и те же задачи на этом и других ваших компьютерах (включая Windows). Pebblo не просит входить при запуске.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Создать учётную запись</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Код приглашения</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Создать учётную запись и войти</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Выберите инструменты, которыми пользуетесь. Pebblo показывает только то, что указано здесь.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Отвечать на острове на вопросы и запросы разрешений из сеансов в терминале</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Нужна более новая версия Hermes — выполните: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Показывает использование тарифа Codex (недельный лимит и оставшиеся бесплатные сбросы) в заголовке острова. Pebblo опрашивает Codex CLI (codex app-server), когда показана плашка; ничего не устанавливается. В Codex нужно войти через ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Показывать тариф Codex на острове</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude и Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Используйте учётные записи Claude и Codex с их подпиской в разделе «Сеансы».</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Открыть учётные записи</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Локальные серверы моделей</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Модель чата</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Ключи провайдеров</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Ключ API Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Ключ API Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>Ключ API OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Модель Anthropic, напр. claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Использовать модель</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude без Pro или Max (ключ API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>«Подключить» в Claude Code требует тарифа Pro или Max. Без него вставьте ключ с console.anthropic.com: оплата идёт за использование, и Pebblo показывает стоимость перед «Упорядочить». Ключ используется, только если сохранить его здесь.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Ключ сохранён (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Сохранить модель</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Сохранить и проверить</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google и Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>Любая учётная запись Google (Gmail или рабочая), можно несколько сразу. Nubbo сообщает о новой почте: только отправитель и тема, никогда не содержимое.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Подключить Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Добавить ещё одну учётную запись Google…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>У каждого приложения свой талисман. Выберите до восьми в разделе «Активные плашки».</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Анимация персонажа</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>В настройках рабочего стола включено уменьшение движения. Персонаж остаётся неподвижным.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Отключите анимацию, чтобы персонаж оставался видимым и неподвижным.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Открыть папку звуков</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Перезагрузить звуки</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>своих: %n</numerusform>
            <numerusform>своих: %n</numerusform>
            <numerusform>своих: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Положите в папку звуков файл с именем одного из звуков Nubbo (finish.wav, approval.mp3, greet.m4a…), чтобы заменить его, затем перезагрузите звуки.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Открывать при наведении</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Остров открывается при наведении и сворачивается вскоре после того, как указатель уйдёт. Щёлкните внутри, чтобы он остался открытым.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Закрывать через</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>с бездействия</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Скрывать через</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>мин без движения</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Показывать Nubbo на</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo находится в небольшой панели вверху экрана. «Следовать за мышью» переносит его на экран с указателем, пока он закрыт.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Сбросить положение</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Панель «Задачи»: перетащите её края, чтобы изменить размер</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Сбросить размер</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Откройте остров и перетащите значок со стрелками в его заголовке, чтобы переместить остров.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Показывать остров по комбинации клавиш</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>нажатие → остров открывается</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Запускать Pebblo при входе в систему</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Итоги недели</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Вести историю моих сеансов программирования</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Хранится локально на этом компьютере. Ничего не передаётся. Хранится 12 недель.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Скрывать названия проектов в публикуемых изображениях</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Перезапустить Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>Применится при следующем запуске</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Загрузить список</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>Отслеживается %1 из %2</translation>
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
        <translation>Подключить GitHub…</translation>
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
        <translation>Подключить Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Работа и продуктивность</translation>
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
        <translation>Платежи и счета</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Предложить улучшение или сообщить об ошибке</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>Запрос получит сопровождающий Pebblo вместе с вашим именем пользователя, версией и системой. Нужно войти в «Учётной записи Pebblo» (раздел «Общие»).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>Запросы всех</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Ваши запросы</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Пока никто не отправлял запросов.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Вы ещё ничего не отправляли.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Ответ отправителю</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Ответ: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Нажмите клавиши…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>Когда панель «Задачи» открыта и вы не вводите текст в поле.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Служба Pebblo ещё не запущена.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Вход выполнен как **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Синхронизируется автоматически каждые 5 минут и через несколько секунд после каждого изменения. Последняя: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Задачи синхронизированы.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Выход выполнен.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Ключ удалён.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Пока невозможно: Pebblo ещё нужно зарегистрировать в Google (это делается один раз). Как только это будет сделано, эта кнопка откроет вход в Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Выберите учётную запись в браузере.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Улучшение</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Идея</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Отправлено. Здесь будет видно, когда запрос обработают.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>Этот запрос нельзя сохранить: у него нет действительного идентификатора.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Экран с островом</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Основной экран (панель)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Следовать за мышью</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Сохранённый экран (не подключён)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Положение острова: перемещён вами</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Положение острова: вверху по центру</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Хуки не установлены</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Плагин не установлен</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Ключ не настроен</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Сначала введите URL и ключ API n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ Процессы n8n не найдены.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Сначала введите токен Vercel.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ Проекты Vercel не найдены.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Настройки Pebblo</translation>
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
        <translation>Использование тарифа</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Выкл.: сеансы Claude Code в терминале (GNOME Terminal, Konsole, kitty, Tilix, xterm и другие, в том числе внутри tmux или screen) видны на острове, но их вопросы и запросы разрешений задаются в терминале. Вкл.: остров показывает их первым, а терминал ждёт, пока вы не ответите там или не закроете остров (до 2 мин). Сеансы в VS Code и Cursor всегда спрашивают на острове.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Хуки Claude Code от Pebblo устарели.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Обновить хуки</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Установить хуки</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Подтвердить и записать</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Проверьте предложенный файл, затем подтвердите запись.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Установить плагин</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Проверьте файл плагина, затем подтвердите.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Хуки Gemini CLI установлены</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Хук Antigravity установлен</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Хуки Codex установлены</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Хуки Copilot установлены</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Хуки Muse Code установлены</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>Плагин OpenCode установлен</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Плагин Amp установлен</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Плагин Hermes установлен</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Отвечать на острове на запросы одобрения Hermes</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes запрашивает одобрение на острове, а при неудаче переходит к своему запросу.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes запрашивает одобрение в своём терминале.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Хуки Claude Code записаны в settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Хуки Claude Code удалены.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Ключи интеграций сохранены в связке ключей.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Ключи чата сохранены в связке ключей.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>Связка ключей не приняла эти элементы, больше ничего для них не записано: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Отслеживаемые процессы</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Отслеживаемые проекты</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>Связка ключей не запущена (Secret Service), поэтому ключи нельзя сохранить. Pebblo никогда не записывает их в открытый файл: запустите GNOME Keyring, KWallet или KeePassXC и снова откройте это окно.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ Адрес должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ не отвечает по адресу %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ не предлагает моделей для чата.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>Подключено: %n модель.</numerusform>
            <numerusform>Подключено: %n модели.</numerusform>
            <numerusform>Подключено: %n моделей.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>Эта сборка не может получить список локальных серверов моделей.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Хуки Gemini CLI установлены.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Хуки Gemini CLI удалены.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Хук Antigravity установлен.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Хук Antigravity удалён.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Хуки Codex установлены.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Хуки Codex удалены.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex теперь доверяет хукам Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex доверяет этим хукам и запускает их.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Доверять в Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex не отметил хуки Pebblo как доверенные. Запустите Codex один раз и выберите "Trust all and continue".</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Или позвольте Pebblo записать доверие сейчас: он запросит у вашего Codex отпечатки хуков и запишет их в ~/.codex/config.toml, предварительно сделав резервную копию.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Хуки Copilot установлены.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Хуки Copilot удалены.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Хуки Muse Code установлены.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Хуки Muse Code удалены.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>Плагин OpenCode установлен.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>Плагин OpenCode удалён.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Плагин Amp установлен.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Плагин Amp удалён.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Плагин Hermes установлен.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Плагин Hermes удалён.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Ретранслятор строки состояния установлен.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Ретранслятор строки состояния удалён.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code сообщает об использовании тарифа через свою строку состояния; ретранслятор Pebblo передаёт эти данные дальше и по-прежнему запускает вашу собственную строку состояния.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Показывать тариф Claude на острове</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Ретранслятор строки состояния установлен</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Ретранслятор строки состояния не установлен</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Установить ретранслятор</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Удалить ретранслятор</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Глобальные комбинации клавиш</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>На острове</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Занято другой программой</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Дубликат</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Используется: %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Показать или скрыть остров</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Открыть чат</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Перейти к ожидающему уведомлению</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Перейти в терминал</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Прикрепить активное окно</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Следующая плашка</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Предыдущая плашка</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Включить или выключить звуки</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Талисман на рабочий стол и обратно</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Гардероб</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>Следующий или предыдущий агент</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Агент по номеру</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Перемещение по элементам карточки</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Открыть выбранный элемент</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Показать изменения</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>Новый разговор</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Держать остров открытым</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Закрыть остров</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Основная плашка</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Демо</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Воспроизводит на острове сеанс агента по сценарию.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Запустить демо</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Остановить демо</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Активные плашки</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Агенты</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Интеграции</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Запросы</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>Новая идея для упорядочивания</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Перемещение по списку</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Открыть задачу</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Завершить или открыть снова</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Отметить «В работе»</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Отметить «Ожидание»</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Фильтры: Открытые, Сегодня, В работе, Ожидание, Закрытые, Все</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Задачи, Расписание, Подключения, Память</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Упорядочить идею с помощью Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Закрыть или вернуться</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Показать этот список в «Задачах»</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>Ключ API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>Адрес отправителя  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL экземпляра  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Токен  (ghp_… или github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>Или авторизуйте учётную запись в браузере в разделе «Учётные записи». Если в GitHub CLI выполнен вход (gh auth login), токен не нужен.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Секретный ключ  (sk_live_… или sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>Ключ API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Выберите рабочее пространство и разрешите официальное подключение Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Токен  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>Ключ API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Токен частного приложения</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>Ключ API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Токен  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Токен сервисной учётной записи  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Токен доступа  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Где вы пишете код</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>ИИ для чата</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Сервисы</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>Доп. талисманы: %1/%2</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Агент</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>Комбинации клавиш %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>Не удаётся прочитать %1 — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 не является корректным JSON — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 изменился после предпросмотра. Ничего не записано — проверьте его снова.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>Не удалось создать резервную копию %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>Не удалось записать %1. Исходный файл не изменён.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>В %1 ключ указан дважды — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: у "hooks" неожиданный тип — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>Не удалось создать резервную копию %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Требуется Python 3, но %1 отсутствует или не является исполняемым. Выполните: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>Не удалось сохранить прежнюю строку состояния в %1: %2 — Pebblo не изменял settings.json.</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: у "hooks"["%2"] неожиданный тип — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 изменился после предпросмотра. Обновите и повторите попытку.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>Не удаётся прочитать ~/.codex/hooks.json — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex не найден. Запустите Codex один раз и выберите "Trust all and continue".</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Не удалось запустить Codex: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex не вывел список своих хуков. Запустите Codex один раз и выберите "Trust all and continue".</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>Не удаётся прочитать ~/.codex/config.toml — Pebblo его не изменял.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>Не удалось записать ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>Нет хуков Antigravity для удаления.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>Нет хуков Copilot для удаления.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 создан не Pebblo — файл не удаляется.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>Нет плагина OpenCode для удаления.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>Нет плагина Amp для удаления.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>Нет плагина Hermes для удаления.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py создан не Pebblo — файл не удаляется.</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>Настройки клавиатуры GNOME не установлены (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>Настройки GNOME не приняли комбинацию клавиш «%1».</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>Настройки GNOME не приняли список пользовательских комбинаций клавиш.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>Эти комбинации клавиш назначены в sway, каждая запускает «pebblo --action …». Отмена назначения убирает только клавиши Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>В сеансе Wayland sway не даёт программам собственных клавиш. Pebblo может назначить эти комбинации клавиш в sway (bindsym, отправляются заново при перезагрузке sway), каждая запускает «pebblo --action …». Ваш файл конфигурации не изменяется; ваша комбинация на тех же клавишах заменяется до перезагрузки sway.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>Эти комбинации клавиш находятся в пользовательских комбинациях клавиш %1 под именем «Pebblo: …», каждая запускает «pebblo --action …». Удаление убирает только комбинации Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>В сеансе Wayland %1 не даёт программам собственных клавиш. Pebblo может добавить эти комбинации в пользовательские комбинации клавиш %1 (Настройки, Клавиатура), каждая запускает «pebblo --action …». Ваши собственные комбинации остаются без изменений.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Убрать из sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Назначить в sway</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>Убрать из комбинаций %1</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>Добавить в комбинации %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>В этом рабочем столе нет комбинаций клавиш, куда Pebblo мог бы добавить свои.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Проверить анимацию уведомления</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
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
        <translation>Ничего не играет</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify не установлен</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Открыть Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Установить Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Разрешить Pebblo управлять Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — откройте Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Реклама</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Перемешивание включено</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Перемешивание выключено</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Повтор включён</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Повтор выключен</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Демо-режим</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Открыть Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Итоги недели</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Остановить демо</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Праздничный колпак</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Шапка</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Корона</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Солнечные очки</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Круглые очки</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Бантик</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Шарф</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Шляпа ведьмы</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Тыква</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Колпак Санты</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Заячьи уши</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Рожки дьявола</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Кошачьи уши</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Вампир</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Болты Франкенштейна</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Колпак эльфа</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Кепка</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Поварской колпак</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Ковбойская шляпа</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Венок</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Галстук-бабочка</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Дино</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Медведь</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Лягушка</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Акула</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Курица</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>Суши</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>Космонавт</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>Рыцарь</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Пчела</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Панда</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>Корова</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>Пират</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>Ниндзя</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>Геймер</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>Кот</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>Собака</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Аксолотль</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Волшебник</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Рождество</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Детектив</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>Ковбой</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Инопланетянин</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>Авто (сезоны)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Авто · по сезонам (сейчас: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>Авто · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>Одеть </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(нет папки)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Не удаётся найти файлы Pebblo</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Открыть Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Скрыть Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Выйти из Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Служба Pebblo ещё не запущена.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>Не удалось проверить подключение.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>Рабочее пространство не найдено в %1: нужна папка workspace из кода Pebblo со страницами в dist/ (dist/index.html). Укажите другую папку в PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>Node.js, который нужен рабочему пространству, не установлен: установите пакет nodejs из Debian (его устанавливает script/bootstrap).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Не удалось запустить Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>Не удалось передать токен службе.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>Локальная служба внезапно остановилась.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>Локальная служба завершилась (состояние %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>Рабочее пространство недоступно</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>Локальная служба остановилась; выполняется перезапуск.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Другая программа слушает порт %1 локальной службы.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>Локальная служба не отвечает.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>Адрес службы недействителен.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>Служба не завершается. Закройте Pebblo и откройте его снова.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>Этот Pebblo собран без рабочего пространства.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Выполняет</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Читает</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Записывает</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>Редактирует</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>Ищет</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>Ищет в интернете</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Загружает</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>Агент</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>Просматривает</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>Блокнот</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Тестирует</translation>
    </message>
</context>
</TS>
