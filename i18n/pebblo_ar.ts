<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>تصغير</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>الخيار '%1' يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>إجراء غير معروف '%1'؛ الإجراءات هي: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>خيار غير معروف '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>وسيط غير متوقع '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>الخيار '--action' يُستخدم وحده</translation>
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
        <translation>الاستخدام: pebblo [--settings]
       pebblo --workspace [--root &lt;folder&gt;] [--node &lt;program&gt;]
       pebblo --action &lt;name&gt;

يشغّل Pebblo، الجزيرة أعلى الشاشة لوكلاء البرمجة بالذكاء الاصطناعي.
إن كان Pebblo قيد التشغيل، يفتح جزيرته بدلًا من ذلك.

الخيارات:
  --settings         يفتح نافذة الإعدادات (لـ Pebblo قيد التشغيل، إن وُجد)
  --workspace        يفتح مساحة العمل على الويب وحدها، عند حافة الشاشة،
                     دون الجزيرة
  --root &lt;folder&gt;    مجلد مشروع مساحة العمل (يستلزم --workspace)
  --node &lt;program&gt;   برنامج node الذي يشغّل خادم مساحة العمل
                     (يستلزم --workspace)
  --action &lt;name&gt;    يطلب من Pebblo قيد التشغيل ما يفعله ذلك الاختصار العام
                     (تستخدمه اختصارات لوحة المفاتيح في سطح المكتب)؛ الأسماء:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         يعرض هذه المساعدة ويخرج
  --version          يعرض الإصدار ويخرج
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo ليس قيد التشغيل.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>لا يوجد ناقل جلسة، لذا لا يمكن مراسلة Pebblo قيد التشغيل.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo ليس قيد التشغيل على ناقل الجلسة هذا.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>لا يعرف Pebblo قيد التشغيل الإجراء '%1'.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>لم يستجب Pebblo قيد التشغيل (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>يحتاج Pebblo إلى شاشة X11: لا تتوفر في جلسة Wayland هذه واجهة XWayland (لم يُضبط DISPLAY).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>يحتاج Pebblo إلى شاشة X11، ولم يُضبط DISPLAY.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>لا يستطيع Pebblo فتح شاشة X11 &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>إخفاء تمامًا (أعِدها من أيقونة صينية النظام)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>إخفاء تمامًا</translation>
    </message>
</context>
<context>
    <name>Island</name>
    <message>
        <source>%1s</source>
        <comment>seconds, on the auto-close choices</comment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Abrir Cuentas</source>
        <translation>افتح الحسابات</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>يطلب إذنًا</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>اسمح</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>لا مكالمات مجدولة</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>اطرح سؤالًا</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>أرسل بالبريد</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>نقرات كثيرة دفعة واحدة.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>لحظة من فضلك — أعود إلى العمل بعد ثلاث ثوانٍ.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>لغة الإملاء</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>لغات أخرى</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>الفروق كبيرة جدًا</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>لا تغييرات</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>لا شيء قيد التشغيل الآن.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>أفلِت ملفًا أو نافذة، أو اسألني أي شيء.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>اسأل Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>توقّف بسبب خطأ</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>توقّف الدور.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>انتهى Claude Code</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>لا شيء هنا</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>بريد جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code يسأل</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>أجب في الطرفية</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>إجابتك…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>غير ذلك…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>افتح المهام</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>أغلق اللوحة الجانبية</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>ماذا تريد أن تفعل به؟</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>انتهت الجلسة</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>افتح Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>افتح الطرفية</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>توقّف دور الوكيل بسبب خطأ.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>لا مساهمات</numerusform>
            <numerusform>مساهمة واحدة</numerusform>
            <numerusform>مساهمتان</numerusform>
            <numerusform>%Ln مساهمات</numerusform>
            <numerusform>%Ln مساهمة</numerusform>
            <numerusform>%Ln مساهمة</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>لا مساهمات</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>طلباتي</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · لا عناصر</numerusform>
            <numerusform>%1 · عنصر واحد</numerusform>
            <numerusform>%1 · عنصران</numerusform>
            <numerusform>%1 · %Ln عناصر</numerusform>
            <numerusform>%1 · %Ln عنصرًا</numerusform>
            <numerusform>%1 · %Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>كلها ناجحة</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>لا مستودعات</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI للفرع المبدئي</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>مجموع النجوم</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>المستودعات</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>التكامل</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>هذه البطاقة غير متاحة في هذا الإصدار بعد.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>الوصول عبر الويب</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>قيد التشغيل · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>لا يُشغَّل شيء</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>الخطافات مثبّتة</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>الخطافات غير مثبّتة</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>جاهز · لا حاجة إلى إعداد</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>المفتاح غير مضبوط</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>متصل · نجح آخر تشغيل</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>متصل · فشل آخر تشغيل</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>متصل · جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>سجّل الشاشة</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>شاهد الفيديو</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>افتح Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>افتح Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>افتح Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>دردش مع %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>اربط مساحة عملك وابحث في الصفحات من الحسابات.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>سجّل الدخول بحسابك من الحسابات.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>عمليات النشر</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>المدفوعات</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>دفعة</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>سير العمل</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>إرسال البريد من الجزيرة غير متاح بعد.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>صفحة الدردشة غير متاحة بعد.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>مساحة العمل على الويب غير متاحة بعد.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>إعدادات الجزيرة غير متاحة بعد: استخدم نافذة الإعدادات.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>خزانة الملابس غير متاحة بعد.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>الملخّص الأسبوعي غير متاح بعد.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 ساعات</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>أفلِت ملفاتك هنا</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>مع %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>لم يُحدَّد المستلم.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>خيارات…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>معطّلة</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>دورك</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>إغلاق تلقائي · %1 ث</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>لا يسمح GNOME لـ Pebblo بإظهار الطرفية في المقدمة؛ افتحها بنفسك.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>متصل · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>المفتاح مضبوط · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>لا مهام مفتوحة</numerusform>
            <numerusform>مهمة واحدة مفتوحة</numerusform>
            <numerusform>مهمتان مفتوحتان</numerusform>
            <numerusform>%Ln مهام مفتوحة</numerusform>
            <numerusform>%Ln مهمة مفتوحة</numerusform>
            <numerusform>%Ln مهمة مفتوحة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 اليوم</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>تعذّرت قراءة قائمة المهام (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>لا مهام مفتوحة</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>لا يسمح GNOME لـ Pebblo بمعرفة النافذة الموجودة تحت Nubbo، لذا يبقى Nubbo على سطح المكتب دون إرفاق أي نافذة.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 جاهز.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>تعذّر نسخ %1.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>جارٍ رفع %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>اطرح سؤالًا عنه</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>تعذّر نسخ %1</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 جاهز</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>ارفع</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>اكتم</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>ألغِ الكتم</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>انقل الجزيرة</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>اسحب لنقل الجزيرة</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>تعذّرت القراءة</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>لا بريد جديد</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 غير مقروءة</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 غير مقروءة</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>لا حسابات Google متصلة</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>لا بريد جديد</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>مستوى الميكروفون</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>اختر الشاشة المراد تسجيلها</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>اسمح لـ Pebblo بالتحكم في الموسيقى</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>مستوى الصوت %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>خطة Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>إعادات التعيين</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>خطة Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>بانتظار القراءة الأولى</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>قبل %1 د</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>قبل %1 س</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 ساعات</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>جارٍ إعادة التعيين</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>بعد %1 د</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>بعد %1 س %2 د</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>أسبوعك مع الوكلاء</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>لا نشاط للوكلاء الأسبوع الماضي</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>برمجة</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>جلسة</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلستان</numerusform>
            <numerusform>جلسات</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلسة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>ملف</numerusform>
            <numerusform>ملف</numerusform>
            <numerusform>ملفان</numerusform>
            <numerusform>ملفات</numerusform>
            <numerusform>ملفًا</numerusform>
            <numerusform>ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>أوامر</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>شارك الصورة</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>وقت البرمجة مع الوكلاء</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>أبرز وكيل</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>أبرز مشروع</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>أكثر الأيام نشاطًا</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>أطول جلسة</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>مرفوضة</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>احفظ…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>نُسخت!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>انسخ الصورة</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>شارك…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>أسطر</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>سؤال</numerusform>
            <numerusform>سؤال</numerusform>
            <numerusform>سؤالان</numerusform>
            <numerusform>أسئلة</numerusform>
            <numerusform>سؤالًا</numerusform>
            <numerusform>سؤال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>افتح</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>اختر الشاشة من المنتقي عند الضغط على «سجّل».</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>الكاميرا في زاوية</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>ستُضمَّن الكاميرا في الفيديو. يُحفظ في مجلد Videos/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>تعذّر فتح منتقي الشاشة.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>لا تتوفر كاميرا.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>تعذّر تشغيل الكاميرا.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>أوقف التسجيل واحفظه</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo يسجّل الشاشة</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>الشاشة والصوت · حفظ محلي</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>أُلغيت العملية.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>جارٍ تحضير التسجيل…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>لا توجد طريقة لتسجيل الشاشة على هذا النظام.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>أُلغي التسجيل</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>اسمح بالميكروفون في إعدادات الخصوصية للنظام أو عطّل «الصوت».</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>اسمح بالكاميرا في إعدادات الخصوصية للنظام أو عطّل «الكاميرا».</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>جارٍ بدء التسجيل…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>يوجد ملف بهذا الاسم مسبقًا</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> ملف جزئي: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>انقطع التسجيل</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>جارٍ حفظ التسجيل…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>لم يُؤكَّد الحفظ.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>جارٍ تسجيل الشاشة والصوت</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>جارٍ تسجيل الشاشة</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>تغيّر ملف الوجهة أثناء التسجيل؛ لم يُستبدَل.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>حُفظ التسجيل</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>تعذّر الحفظ: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. ملف قابل للاسترداد: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>انقطع التسجيل السابق. حُفظ في: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>انقطعت التسجيلات السابقة. حُفظت في: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>تعذّرت تسمية تسجيل منقطع. ملف قابل للاسترداد: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>استُرِدّ التسجيل</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>أُلغي التحضير عند إنهاء التطبيق.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>أُلغي التسجيل عند إنهاء التطبيق.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>تعذّر تشغيل PipeWire.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>تعذّر الاتصال بـ PipeWire لاستقبال الشاشة.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>تعذّر استقبال الشاشة المشارَكة (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>توقفت مشاركة الشاشة قبل بدء التسجيل.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>لم يرسل سطح المكتب أي صورة للشاشة.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>فُقدت الشاشة المشارَكة: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>لا يوجد ناقل جلسة: لا يمكن طلب الشاشة من سطح المكتب.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>ألغيت التسجيل في مربع حوار سطح المكتب.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>لم يمنح سطح المكتب الوصول إلى الشاشة.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>لم تفتح بوابة التقاط الشاشة أي جلسة.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>لم يشارك سطح المكتب أي شاشة.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>أغلق سطح المكتب جلسة الالتقاط.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>لم تمنح البوابة الوصول إلى PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>لا يوفّر سطح المكتب هذا تسجيل الشاشة عبر البوابة (xdg-desktop-portal مع ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>لا تستجيب بوابة التقاط الشاشة.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>فشلت بوابة التقاط الشاشة: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>الالتقاط قيد التشغيل مسبقًا.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>أُلغي التسجيل قبل أن يبدأ.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>الشاشة التي تختارها في مربع حوار سطح المكتب</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>سجّل الشاشة</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>خيارات التسجيل</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>مستوى الميكروفون</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>لا ميكروفون</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>أوقف التسجيل واحفظه</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>حساب Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>سجّل الدخول لتحصل على المهام نفسها على هذا الحاسوب وعلى حواسيبك الأخرى (بما فيها Windows). لا يطلب Pebblo ذلك عند البدء.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>سجّل الخروج</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>أخفِ كلمة السر</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>أظهر كلمة السر</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>أنشئ حسابًا جديدًا</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>رمز الدعوة</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>أنشئ حسابًا وسجّل الدخول</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>سجّل الدخول</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>اختر الأدوات التي تستخدمها. لا يعرض Pebblo إلا ما تحدده هنا.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>أجب في الجزيرة عن أسئلة جلسات الطرفية وطلبات أذوناتها</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>يتطلب إصدارًا أحدث من Hermes — نفّذ: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>يعرض استخدام خطة Codex (الحد الأسبوعي وإعادات التعيين المجانية المتبقية) في ترويسة الجزيرة. يسأل Pebblo واجهة Codex CLI (codex app-server) عندما تظهر الكبسولة؛ ولا يُثبَّت شيء. يجب تسجيل الدخول إلى Codex بحساب ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>اعرض خطة Codex في الجزيرة</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>‏Claude و Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>استخدم حسابَي Claude و Codex باشتراكهما من الجلسات.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>افتح الحسابات</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>خوادم النماذج المحلية</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصل</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>نموذج الدردشة</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>مفاتيح المزوّدين</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>مفتاح API لـ Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>مفتاح API لـ Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>مفتاح API لـ OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>نموذج Anthropic، مثلًا claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>استخدم النموذج</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>‏Claude بدون Pro أو Max (مفتاح API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>يتطلب «اتصل» في Claude Code خطة Pro أو Max. بدونها، الصق مفتاحًا من console.anthropic.com: يُدفع حسب الاستخدام ويعرض Pebblo التكلفة قبل «نظّم». لا يُستخدم أبدًا ما لم تحفظه هنا.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>حُفظ المفتاح (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>احفظ النموذج</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>احفظ وتحقّق</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>أزل المفتاح</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>‏Google و Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>أي حساب Google (Gmail أو حساب عمل)، وعدة حسابات معًا. ينبّهك Nubbo إلى البريد الجديد: المرسل والموضوع فقط، ولا يعرض المحتوى أبدًا.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>اتصل بـ Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>أضف حساب Google آخر…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>لكل تطبيق تميمته. اختر حتى ثمانٍ في «الكبسولات النشطة».</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>حركات الشخصية</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>«تقليل الحركة» مفعّل في إعدادات سطح المكتب. تبقى الشخصية ساكنة.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>عطّل الحركات لتبقى الشخصية ظاهرة وساكنة.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>فعّل الأصوات</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>افتح مجلد الأصوات</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>أعد تحميل الأصوات</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>لا أصوات مخصّصة</numerusform>
            <numerusform>صوت مخصّص واحد</numerusform>
            <numerusform>صوتان مخصّصان</numerusform>
            <numerusform>%n أصوات مخصّصة</numerusform>
            <numerusform>%n صوتًا مخصّصًا</numerusform>
            <numerusform>%n صوت مخصّص</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>ضع في مجلد الأصوات ملفًا يحمل اسم أحد أصوات Nubbo (finish.wav، approval.mp3، greet.m4a…) ليحلّ محله، ثم أعد التحميل.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>افتح عند مرور المؤشر</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>تُفتح الجزيرة عند مرور المؤشر فوقها، وتنطوي بعد قليل من مغادرته. انقر داخلها لإبقائها مفتوحة.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>أغلق بعد</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>ث من الخمول</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>أخفِ بعد</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>د دون حركة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>اعرض Nubbo على</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>يستقر Nubbo في شريط صغير أعلى الشاشة. مع «اتبع الفأرة» ينتقل إلى شاشة المؤشر حين يكون مغلقًا.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>أعد ضبط الموضع</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>لوحة المهام: اسحب حوافها لتغيير حجمها</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>أعد ضبط الحجم</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>افتح الجزيرة واسحب أيقونة الأسهم في ترويستها لنقلها.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>مفتاح الاختصار</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>اعرض الجزيرة باختصار</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>اضغط هذا ← تُفتح الجزيرة</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>شغّل Pebblo عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>الملخّص الأسبوعي</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>احتفظ بسجل لجلسات البرمجة</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>يُخزَّن محليًا على هذا الحاسوب. لا يغادره شيء. يُحتفَظ به 12 أسبوعًا.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>أخفِ أسماء المشاريع في الصور المشارَكة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>امسح السجل</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>أعد تشغيل Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>يُطبَّق عند التشغيل التالي</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>حمّل القائمة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>امسح</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>مراقبة %1 من %2</translation>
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
        <translation>اتصل بـ GitHub…</translation>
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
        <translation>اتصل بـ Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>العمل والإنتاجية</translation>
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
        <translation>المدفوعات والفوترة</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>المبدئي</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>اطلب تحسينًا أو أبلغ عن علّة</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>يصل إلى مشرف Pebblo مع اسم المستخدم والإصدار والنظام. يجب أن تكون قد سجّلت الدخول في «حساب Pebblo» (عام).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>طلبات الجميع</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>طلباتك</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>لم يرسل أحد طلبات بعد.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>لم ترسل أي طلب بعد.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>الرد على المرسل</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>الرد: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>اضغط المفاتيح…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>حين تكون لوحة المهام مفتوحة ولا تكتب في حقل.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>لم تبدأ خدمة Pebblo بعد.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>مسجّل الدخول باسم **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>يزامن تلقائيًا كل 5 دقائق وبعد ثوانٍ من كل تغيير. آخر مزامنة: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>تمت مزامنة المهام.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>تم تسجيل الخروج.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>أُزيل المفتاح.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>حُفظ.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>غير ممكن بعد: لا يزال يجب تسجيل Pebblo لدى Google (مرة واحدة فقط). حالما يتم ذلك، سيفتح هذا الزر تسجيل الدخول إلى Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>اختر الحساب في المتصفح.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>تحسين</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>علّة</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>فكرة</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>أُرسل. سترى هنا متى يُعالَج.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>تعذّر حفظ هذا الطلب: ليس له معرّف صالح.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>الشاشة التي فيها الجزيرة</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>الشاشة الرئيسية (اللوحة)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>اتبع الفأرة</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>الشاشة المحفوظة (غير متصلة)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>موضع الجزيرة: نقلتها أنت</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>موضع الجزيرة: أعلى الوسط</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>الخطافات غير مثبّتة</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>الملحق غير مثبّت</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>المفتاح غير مضبوط</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ اكتب أولًا عنوان URL ومفتاح API لـ n8n.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ لم يُعثر على أي سير عمل في n8n.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ اكتب رمز Vercel أولًا.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ لم يُعثر على مشاريع Vercel.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>إعدادات Pebblo</translation>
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
        <translation>استخدام الخطة</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>معطّل: تظهر جلسات Claude Code في الطرفية (GNOME Terminal، Konsole، kitty، Tilix، xterm وغيرها، وكذلك داخل tmux أو screen) في الجزيرة، لكن أسئلتها وطلبات الإذن تُطرح في الطرفية. مفعّل: تعرضها الجزيرة أولًا، وتنتظر الطرفية حتى تجيب هناك أو تغلق الجزيرة (حتى دقيقتين). الجلسات في VS Code و Cursor تسأل دائمًا في الجزيرة.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>خطافات Claude Code الخاصة بـ Pebblo قديمة.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>حدّث الخطافات</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>ثبّت الخطافات</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>أكّد واكتب</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>راجع الملف المقترح، ثم أكّد لكتابته.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>ثبّت الملحق</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>راجع ملف الملحق، ثم أكّد.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>خطافات Gemini CLI مثبّتة</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>خطاف Antigravity مثبّت</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>خطافات Codex مثبّتة</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>خطافات Copilot مثبّتة</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>خطافات Muse Code مثبّتة</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>ملحق OpenCode مثبّت</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>ملحق Amp مثبّت</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>ملحق Hermes مثبّت</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>أجب عن موافقات Hermes في الجزيرة</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>يطلب Hermes الموافقة في الجزيرة، وإلا فعبر مطالبته الخاصة.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>يطلب Hermes الموافقة في طرفيته.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>كُتبت خطافات Claude Code في settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>أُزيلت خطافات Claude Code.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>حُفظت مفاتيح التكاملات في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>حُفظت مفاتيح الدردشة في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>لم تقبل حلقة المفاتيح هذه العناصر، ولم يُكتب لها شيء آخر: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>مسارات العمل المراقَبة</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>المشاريع المراقَبة</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>لا تعمل أي حلقة مفاتيح (Secret Service)، لذا لا يمكن حفظ المفاتيح. لا يكتبها Pebblo أبدًا في ملف غير مشفّر: شغّل GNOME Keyring أو KWallet أو KeePassXC وافتح هذه النافذة مجددًا.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ يجب أن يبدأ العنوان بـ http:// أو https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ لا يستجيب %1$@ على %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ لا يعرض %@ أي نموذج دردشة.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>متصل: لا نماذج.</numerusform>
            <numerusform>متصل: نموذج واحد.</numerusform>
            <numerusform>متصل: نموذجان.</numerusform>
            <numerusform>متصل: %n نماذج.</numerusform>
            <numerusform>متصل: %n نموذجًا.</numerusform>
            <numerusform>متصل: %n نموذج.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>لا يمكن سرد خوادم النماذج المحلية في هذه النسخة.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>ثُبّتت خطافات Gemini CLI.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>أُزيلت خطافات Gemini CLI.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>ثُبّت خطاف Antigravity.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>أُزيل خطاف Antigravity.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>ثُبّتت خطافات Codex.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>أُزيلت خطافات Codex.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>أصبح Codex يثق بخطافات Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>يثق Codex بهذه الخطافات وينفّذها.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>ثق بها في Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>لم يُدرج Codex خطافات Pebblo ضمن الموثوقة. شغّل Codex مرة واحدة واختر "Trust all and continue".</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>أو دع Pebblo يسجّل الثقة الآن: يطلب من Codex بصمات الخطافات ويكتبها في ~/.codex/config.toml، بعد أخذ نسخة احتياطية.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>ثُبّتت خطافات Copilot.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>أُزيلت خطافات Copilot.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>ثُبّتت خطافات Muse Code.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>أُزيلت خطافات Muse Code.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>ثُبّت ملحق OpenCode.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>أُزيل ملحق OpenCode.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>ثُبّت ملحق Amp.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>أُزيل ملحق Amp.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>ثُبّت ملحق Hermes.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>أُزيل ملحق Hermes.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>ثُبّت مُرحِّل سطر الحالة.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>أُزيل مُرحِّل سطر الحالة.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>يُبلغ Claude Code عن استخدام خطتك عبر سطر الحالة؛ ويمرّره مُرحِّل Pebblo مع مواصلة تشغيل سطر الحالة الخاص بك.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>اعرض خطة Claude في الجزيرة</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>مُرحِّل سطر الحالة مثبّت</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>مُرحِّل سطر الحالة غير مثبّت</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>ثبّت المُرحِّل</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>أزل المُرحِّل</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>الاختصارات العامة</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>داخل الجزيرة</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>استعد المبدئيات</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>يستخدمه برنامج آخر</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>مكرّر</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>يستخدمه %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>أظهر الجزيرة أو أخفِها</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>افتح الدردشة</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>انتقل إلى التنبيه المعلّق</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>انتقل إلى الطرفية</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>أرفق النافذة الأمامية</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>الكبسولة التالية</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>الكبسولة السابقة</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>شغّل الأصوات أو أوقفها</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>التميمة إلى سطح المكتب وعودتها</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>خزانة الملابس</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>بانوراما</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>الوكيل التالي أو السابق</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>الوكيل حسب الرقم</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>تنقّل بين عناصر البطاقة</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>افتح العنصر المحدد</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>اعرض التغييرات</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>محادثة جديدة</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>أبقِ الجزيرة مفتوحة</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>أغلق الجزيرة</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>الكبسولة الرئيسية</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>عرض تجريبي</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>يشغّل في الجزيرة جلسة وكيل معدّة مسبقًا.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>ابدأ العرض التجريبي</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>أوقف العرض التجريبي</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>الكبسولات النشطة</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>الوكلاء</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>التكاملات</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>الطلبات</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>فكرة جديدة للتنظيم</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>تنقّل في القائمة</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>افتح المهمة</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>أكمل أو أعد الفتح</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>علّمها قيد التنفيذ</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>علّمها في الانتظار</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>المرشّحات: المفتوحة، اليوم، قيد التنفيذ، في الانتظار، المغلقة، الكل</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>المهام، الأجندة، الاتصالات، الذاكرة</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>نظّم الفكرة مع Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>أغلق أو ارجع</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>اعرض هذه القائمة في المهام</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>مفتاح API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>عنوان المرسل  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>عنوان URL للمثيل  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>الرمز  (ghp_… أو github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>أو خوّل حسابك في المتصفح من الحسابات. إذا كانت GitHub CLI مسجّلة الدخول (gh auth login) فلا حاجة إلى رمز.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>المفتاح السري  (sk_live_… أو sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>مفتاح API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>اختر مساحة عملك وخوّل الاتصال الرسمي لـ Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>الرمز  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>مفتاح API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>رمز التطبيق الخاص</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>مفتاح API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>الرمز  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>رمز حساب الخدمة  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>رمز الوصول  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>أين تبرمج</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>ذكاء اصطناعي للدردشة</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 تمائم إضافية</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>التكامل</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>اختصارات لوحة المفاتيح في %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>تعذّرت قراءة %1 — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 ليس JSON صالحًا — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>تغيّر %1 منذ المعاينة. لم يُكتب شيء — راجعه مجددًا.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>تعذّر أخذ نسخة احتياطية من %1. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>تعذّرت كتابة %1. بقي الأصل كما هو.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>يذكر %1 مفتاحًا مرتين — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: للمفتاح "hooks" نوع غير متوقع — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>تعذّر أخذ نسخة احتياطية من %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>يلزم Python 3 لكن %1 مفقود أو غير قابل للتنفيذ. نفّذ: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>تعذّر حفظ سطر الحالة السابق في %1: %2 — لم يعدّل Pebblo ملف settings.json.</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: للمفتاح "hooks"["%2"] نوع غير متوقع — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>تغيّر %1 منذ المعاينة. حدّث وأعد المحاولة.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>تعذّرت قراءة ~/.codex/hooks.json — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>لم يُعثر على Codex. شغّل Codex مرة واحدة واختر "Trust all and continue".</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>تعذّر تشغيل Codex: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>لم يسرد Codex خطافاته. شغّل Codex مرة واحدة واختر "Trust all and continue".</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>تعذّرت قراءة ~/.codex/config.toml — لم يعدّله Pebblo.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>تعذّرت كتابة ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>لا خطافات Antigravity لإزالتها.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>لا خطافات Copilot لإزالتها.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>تعذّر حذف %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>لم يُنشئ Pebblo الملف %1 — لن يُحذف.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>لا ملحق OpenCode لإزالته.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>لا ملحق Amp لإزالته.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>لا ملحق Hermes لإزالته.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>لم يُنشئ Pebblo الملف ~/.hermes/plugins/pebblo/__init__.py — لن يُحذف.</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>إعدادات لوحة المفاتيح في GNOME غير مثبّتة (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>لم تقبل إعدادات GNOME الاختصار "%1".</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>لم تقبل إعدادات GNOME قائمة الاختصارات المخصّصة.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>هذه الاختصارات مربوطة في sway، وكل منها ينفّذ “pebblo --action …”. إلغاء الربط لا يزيل إلا مفاتيح Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>في جلسة Wayland لا يمنح sway أي برنامج مفاتيح خاصة به. يمكن لـ Pebblo ربط هذه الاختصارات في sway (bindsym، تُرسَل مجددًا عند إعادة تحميل sway)، وكل منها ينفّذ “pebblo --action …”. لا يتغيّر ملف إعداداتك؛ وأي ربط لك على المفاتيح نفسها يُستبدَل حتى يُعاد تحميل sway.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>هذه الاختصارات موجودة في اختصارات لوحة المفاتيح المخصّصة في %1 باسم “Pebblo: …”، وكل منها ينفّذ “pebblo --action …”. إزالتها لا تمسّ إلا اختصارات Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>في جلسة Wayland لا يمنح %1 أي برنامج مفاتيح خاصة به. يمكن لـ Pebblo إضافة هذه الاختصارات إلى اختصارات لوحة المفاتيح المخصّصة في %1 (الإعدادات، لوحة المفاتيح)، وكل منها ينفّذ “pebblo --action …”. تبقى اختصاراتك المخصّصة كما هي.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>ألغِ الربط من sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>اربط في sway</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>أزل من اختصارات %1</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>أضف إلى اختصارات %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>لا توجد في سطح المكتب هذا اختصارات لوحة مفاتيح يمكن لـ Pebblo الإضافة إليها.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>جرّب حركة التنبيه</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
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
        <translation>لا يُشغَّل شيء</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify غير مثبّت</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>افتح Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>احصل على Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>اسمح لـ Pebblo بالتحكم في Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — افتح Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>الخلط مفعّل</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>الخلط معطّل</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>شغّل</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>التكرار مفعّل</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>التكرار معطّل</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>وضع العرض التجريبي</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>افتح Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>الملخّص الأسبوعي</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>أنهِ</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>أوقف العرض التجريبي</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>قبعة حفلة</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>قبعة صوفية</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>تاج</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>نظارة شمسية</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>نظارة مستديرة</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>شريطة</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>وشاح</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>قبعة ساحرة</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>يقطينة</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>قبعة بابا نويل</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>أذنا أرنب</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>قرنا شيطان</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>أذنا قطة</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>مصاص دماء</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>براغي فرانكنشتاين</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>قبعة قزم</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>قبعة رياضية</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>سماعات</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>قبعة طاهٍ</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>قبعة رعاة البقر</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>إكليل زهور</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>ربطة فراشة</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>ديناصور</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>دب</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>ضفدع</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>قرش</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>دجاجة</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>سوشي</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>رائد فضاء</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>فارس</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>تنين</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>نحلة</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>باندا</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>بقرة</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>قرصان</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>نينجا</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>لاعب</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>قطة</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>كلب</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>أكسولوتل</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>ساحر</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>عيد الميلاد</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>محقق</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>طيار</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>راعي بقر</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>كائن فضائي</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>تلقائي (المواسم)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>تلقائي · يتبع المواسم (الآن: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>تلقائي · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>ألبِس </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(لا مجلد)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>تعذّر العثور على ملفات Pebblo</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>افتح Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>أخفِ Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>أنهِ Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>لم تبدأ خدمة Pebblo بعد.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>تعذّر التحقق من الاتصال.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>مساحة العمل غير موجودة في %1: يلزم مجلد workspace من شيفرة Pebblo، مع صفحاته في dist/ (dist/index.html). حدّد مجلدًا آخر عبر PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>Node.js الذي تحتاجه مساحة العمل غير مثبّت: ثبّت حزمة nodejs من Debian (يثبّتها script/bootstrap).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>تعذّر تشغيل Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>تعذّر تمرير الرمز إلى الخدمة.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>توقفت الخدمة المحلية فجأة.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>انتهت الخدمة المحلية (الحالة %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>مساحة العمل غير متاحة</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>توقفت الخدمة المحلية؛ يُعاد تشغيلها.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>برنامج آخر يستمع على المنفذ %1 للخدمة المحلية.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>لا تستجيب الخدمة المحلية.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>عنوان الخدمة غير صالح.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>لا تنتهي الخدمة. أنهِ Pebblo ثم افتحه مجددًا.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>بُني Pebblo هذا دون مساحة العمل.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>ينفّذ</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>يقرأ</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>يكتب</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>يحرّر</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>يبحث</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>يبحث في الويب</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>يجلب</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>يسرد</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>دفتر</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>يختبر</translation>
    </message>
</context>
</TS>
