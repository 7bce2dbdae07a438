<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>ছোট করুন</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>'%1' বিকল্পের একটি মান প্রয়োজন</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>অজানা অ্যাকশন '%1'; অ্যাকশনগুলো হলো: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>অজানা বিকল্প '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>অপ্রত্যাশিত আর্গুমেন্ট '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>'--action' বিকল্পটি একাই ব্যবহার করতে হয়</translation>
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
        <translation>ব্যবহার: pebblo [--settings]
       pebblo --workspace [--root &lt;folder&gt;] [--node &lt;program&gt;]
       pebblo --action &lt;name&gt;

Pebblo চালু করে, আপনার AI কোডিং এজেন্টদের জন্য স্ক্রিনের উপরের আইল্যান্ড।
Pebblo আগে থেকেই চললে, এর বদলে তার আইল্যান্ড খোলে।

বিকল্প:
  --settings         সেটিংস উইন্ডো খোলে (চলমান Pebblo-র, যদি থাকে)
  --workspace        আইল্যান্ড ছাড়া, স্ক্রিনের এক প্রান্তে শুধু ওয়েব
                     ওয়ার্কস্পেস খোলে
  --root &lt;folder&gt;    ওয়ার্কস্পেসের প্রকল্প ফোল্ডার (--workspace বোঝায়)
  --node &lt;program&gt;   যে node প্রোগ্রাম ওয়ার্কস্পেসের সার্ভার চালায়
                     (--workspace বোঝায়)
  --action &lt;name&gt;    চলমান Pebblo-কে দিয়ে সেই গ্লোবাল শর্টকাটের কাজটি করায়
                     (ডেস্কটপের নিজস্ব কী বাইন্ডিং এটি চালায়); নামগুলো:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         এই সহায়তা দেখিয়ে বেরিয়ে যায়
  --version          সংস্করণ দেখিয়ে বেরিয়ে যায়
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo চলছে না।</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>কোনো সেশন বাস নেই, তাই চলমান Pebblo-কে অনুরোধ পাঠানো যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>এই সেশন বাসে Pebblo চলছে না।</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>চলমান Pebblo '%1' অ্যাকশনটি চেনে না।</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>চলমান Pebblo উত্তর দেয়নি (%1)।</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo-এর একটি X11 ডিসপ্লে দরকার: এই Wayland সেশনে XWayland নেই (DISPLAY সেট করা নেই)।</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo-এর একটি X11 ডিসপ্লে দরকার, কিন্তু DISPLAY সেট করা নেই।</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo X11 ডিসপ্লে &quot;%1&quot; খুলতে পারছে না।</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>পুরোপুরি লুকান (ট্রে আইকন থেকে ফিরিয়ে আনুন)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>পুরোপুরি লুকান</translation>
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
        <translation>অ্যাকাউন্ট খুলুন</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>অনুমতি চাইছে</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>অস্বীকার করুন</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>অনুমতি দিন</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>সময়সূচি</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>কোনো কল নির্ধারিত নেই</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>প্রশ্ন করুন</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>ইমেইলে পাঠান</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>একসাথে অনেক বেশি টোকা।</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>এক মুহূর্ত — তিন সেকেন্ডে কাজে ফিরছি।</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>ডিক্টেশনের ভাষা</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>অন্যান্য ভাষা</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>পার্থক্য খুব বড়</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>কোনো পরিবর্তন নেই</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>এখন কিছুই চলছে না।</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>একটি ফাইল বা উইন্ডো এখানে ছাড়ুন, অথবা আমাকে যেকোনো কিছু জিজ্ঞাসা করুন।</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Claude-কে জিজ্ঞাসা করুন</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>ত্রুটির কারণে থেমেছে</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>পালা থেমে গেছে।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code শেষ করেছে</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>এখানে কিছু নেই</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>লোড হচ্ছে…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>কার্যকলাপ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>ডেমো</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>বিষয়</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>নতুন ইমেইল</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>To</source>
        <translation>প্রাপক</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code জিজ্ঞাসা করছে</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>টার্মিনালে উত্তর দিন</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>আপনার উত্তর…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>অন্য…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিস্তারিত</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>টাস্ক খুলুন</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>পাশের প্যানেল বন্ধ করুন</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>এটি দিয়ে কী করতে চান?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>সেশন শেষ হয়েছে</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Claude খুলুন</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>টার্মিনাল খুলুন</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>ত্রুটির কারণে এজেন্টের পালা থেমে গেছে।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Lnটি অবদান</numerusform>
            <numerusform>%Lnটি অবদান</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>কোনো অবদান নেই</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>আমার PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>পর্যালোচনার জন্য</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>খসড়া</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Lnটি আইটেম</numerusform>
            <numerusform>%1 · %Lnটি আইটেম</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>সব সফল</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>কোনো রিপো নেই</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>ডিফল্ট ব্রাঞ্চের CI</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>মোট স্টার</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>রিপোজিটরি</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>ইন্টিগ্রেশন</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>এই কার্ডটি এই সংস্করণে এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>ওয়েব অ্যাক্সেস</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>চলছে · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>কিছু চলছে না</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>শীঘ্রই আসছে</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>হুক ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>প্রস্তুত · সেটআপ লাগবে না</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>সংযুক্ত নয়</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>কী কনফিগার করা নেই</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>সংযুক্ত · শেষ রান সফল</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>সংযুক্ত · শেষ রান ব্যর্থ</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>সংযুক্ত · লোড হচ্ছে…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>স্ক্রিন রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>ভিডিও দেখুন</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Visual Studio Code খুলুন</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Cursor খুলুন</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Codex খুলুন</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>%@-এর সাথে চ্যাট করুন</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>অ্যাকাউন্ট বিভাগ থেকে আপনার ওয়ার্কস্পেস সংযুক্ত করুন এবং পৃষ্ঠা খুঁজুন।</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>অ্যাকাউন্ট বিভাগ থেকে নিজের অ্যাকাউন্টে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>ডিপ্লয়মেন্ট</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>পেমেন্ট</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>পেমেন্ট</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>ওয়ার্কফ্লো</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>এইমাত্র</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>সেশন</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>টাস্ক</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>আইল্যান্ড থেকে মেইল পাঠানো এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>চ্যাট পৃষ্ঠা এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>ওয়েব ওয়ার্কস্পেস এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>আইল্যান্ডের সেটিংস এখনও উপলভ্য নয়: সেটিংস উইন্ডো ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>ওয়ার্ডরোব এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>সাপ্তাহিক সারাংশ এখনও উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>এজেন্ট</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 ঘণ্টা</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>সপ্তাহ</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>আপনার ফাইল এখানে ছাড়ুন</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>%@-এর সাথে</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>পাঠানো হচ্ছে…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>পাঠান</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>প্রাপক নেই।</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>বিকল্প…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>কোড</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>ডকুমেন্ট</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>বিলম্বিত</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>আগামীকাল</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>চলমান</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>অপেক্ষমাণ</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>আটকে আছে</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>পর্যালোচনাধীন</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>আপনার পালা</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>স্বয়ংক্রিয় বন্ধ · %1 সে.</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME Pebblo-কে টার্মিনাল সামনে আনতে দেয় না; নিজে খুলুন।</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>সংযুক্ত · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>কী কনফিগার করা আছে · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Lnটি খোলা</numerusform>
            <numerusform>%Lnটি খোলা</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · আজ %2</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>টাস্ক তালিকা পড়া যাচ্ছে না (state.json)।</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>কোনো খোলা টাস্ক নেই</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME Pebblo-কে জানতে দেয় না Nubbo-র নিচে কোন উইন্ডো আছে, তাই Nubbo ডেস্কটপেই থাকে এবং কোনো উইন্ডো সংযুক্ত করে না।</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 প্রস্তুত।</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 কপি করা যায়নি।</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 আপলোড হচ্ছে</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>এটি নিয়ে প্রশ্ন করুন</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>%1 কপি করা যায়নি</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 প্রস্তুত</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>হোম</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>আপলোড</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>মিউট</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>আনমিউট</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>আইল্যান্ড সরান</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>আইল্যান্ড সরাতে টেনে আনুন</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>পড়া যায়নি</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>নতুন মেইল নেই</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1টি অপঠিত</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1টি অপঠিত</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>কোনো Google অ্যাকাউন্ট সংযুক্ত নেই</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>নতুন মেইল নেই</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>মাইক্রোফোনের লেভেল</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>রেকর্ড করার স্ক্রিন বেছে নিন</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Pebblo-কে মিউজিক নিয়ন্ত্রণ করতে দিন</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>ভলিউম %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Codex প্ল্যান</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Claude প্ল্যান</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>প্রথম রিডিংয়ের অপেক্ষায়</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>এইমাত্র</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 মিনিট আগে</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 ঘণ্টা আগে</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 ঘণ্টা</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>সপ্তাহ</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>রিসেট হচ্ছে</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>%1 মিনিটে</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>%1 ঘণ্টা %2 মিনিটে</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>এজেন্টদের সাথে আপনার সপ্তাহ</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>গত সপ্তাহে এজেন্টের কোনো কার্যকলাপ নেই</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>কোডিং</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>সেশন</numerusform>
            <numerusform>সেশন</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>ফাইল</numerusform>
            <numerusform>ফাইল</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>কমান্ড</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>ছবি শেয়ার করুন</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>এজেন্টদের সাথে কোডিংয়ের সময়</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>সেশন</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>কমান্ড</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>শীর্ষ এজেন্ট</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>শীর্ষ প্রকল্প</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>সবচেয়ে ব্যস্ত দিন</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>দীর্ঘতম সেশন</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>অনুমোদিত</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>প্রত্যাখ্যাত</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>সংরক্ষণ…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>কপি হয়েছে!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>ছবি কপি করুন</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>শেয়ার…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>লাইন</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>প্রশ্ন</numerusform>
            <numerusform>প্রশ্ন</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>খুলুন</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>"রেকর্ড করুন" চাপলে পিকার থেকে স্ক্রিন বেছে নিন।</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>মাইক্রোফোন</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>কোণে ক্যামেরা</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>ক্যামেরা ভিডিওতে যুক্ত হবে। এটি Videos/Pebblo ফোল্ডারে সংরক্ষিত হয়।</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>স্ক্রিন পিকার খোলা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>কোনো ক্যামেরা উপলভ্য নেই।</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>ক্যামেরা চালু করা যায়নি।</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>থামান এবং রেকর্ডিং সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo স্ক্রিন রেকর্ড করছে</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>স্ক্রিন ও ভয়েস · স্থানীয়ভাবে সংরক্ষিত</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>কাজটি বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>রেকর্ডিং প্রস্তুত হচ্ছে…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>এই সিস্টেমে স্ক্রিন রেকর্ড করার কোনো উপায় নেই।</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>রেকর্ডিং বাতিল হয়েছে</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>সিস্টেমের গোপনীয়তা সেটিংসে মাইক্রোফোনের অনুমতি দিন অথবা "ভয়েস" বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>সিস্টেমের গোপনীয়তা সেটিংসে ক্যামেরার অনুমতি দিন অথবা "ক্যামেরা" বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>রেকর্ডিং শুরু হচ্ছে…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>এই নামে একটি ফাইল আগে থেকেই আছে</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> আংশিক ফাইল: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>রেকর্ডিং বাধাপ্রাপ্ত হয়েছে</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>রেকর্ডিং সংরক্ষণ করা হচ্ছে…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>সংরক্ষণ নিশ্চিত হয়নি।</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>স্ক্রিন ও ভয়েস রেকর্ড হচ্ছে</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>স্ক্রিন রেকর্ড হচ্ছে</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>রেকর্ডিংয়ের সময় গন্তব্য ফাইলটি বদলে গেছে; এটি প্রতিস্থাপন করা হয়নি।</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>রেকর্ডিং সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>সংরক্ষণ করা যায়নি: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>। পুনরুদ্ধারযোগ্য ফাইল: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>আগের রেকর্ডিং বাধাপ্রাপ্ত হয়েছিল। এটি এখানে সংরক্ষিত হয়েছে: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>আগের রেকর্ডিংগুলো বাধাপ্রাপ্ত হয়েছিল। সেগুলো এখানে সংরক্ষিত হয়েছে: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>একটি বাধাপ্রাপ্ত রেকর্ডিংয়ের নাম দেওয়া যায়নি। পুনরুদ্ধারযোগ্য ফাইল: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>রেকর্ডিং পুনরুদ্ধার হয়েছে</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>অ্যাপ্লিকেশন বন্ধ হওয়ায় প্রস্তুতি বাতিল হয়েছে।</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>অ্যাপ্লিকেশন বন্ধ হওয়ায় রেকর্ডিং বাতিল হয়েছে।</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>PipeWire চালু করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>স্ক্রিন গ্রহণের জন্য PipeWire-এর সাথে সংযোগ করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>শেয়ার করা স্ক্রিন গ্রহণ করা যাচ্ছে না (PipeWire: %1)।</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>রেকর্ডিং শুরুর আগেই স্ক্রিন শেয়ার করা বন্ধ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>ডেস্কটপ স্ক্রিনের কোনো ছবি পাঠায়নি।</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>শেয়ার করা স্ক্রিন হারিয়ে গেছে: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>কোনো সেশন বাস নেই: ডেস্কটপের কাছে স্ক্রিন চাওয়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>আপনি ডেস্কটপের ডায়ালগে রেকর্ডিং বাতিল করেছেন।</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>ডেস্কটপ স্ক্রিনে অ্যাক্সেস দেয়নি।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>স্ক্রিন ক্যাপচার পোর্টাল কোনো সেশন খোলেনি।</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>ডেস্কটপ কোনো স্ক্রিন শেয়ার করেনি।</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>ডেস্কটপ ক্যাপচার সেশন বন্ধ করেছে।</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>পোর্টাল PipeWire-এ অ্যাক্সেস দেয়নি।</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>এই ডেস্কটপ পোর্টালের মাধ্যমে স্ক্রিন রেকর্ডিং দেয় না (ScreenCast-সহ xdg-desktop-portal)।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>স্ক্রিন ক্যাপচার পোর্টাল সাড়া দিচ্ছে না।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>স্ক্রিন ক্যাপচার পোর্টাল ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>ক্যাপচার আগে থেকেই চলছে।</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>শুরুর আগেই রেকর্ডিং বাতিল হয়েছে।</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>ডেস্কটপের ডায়ালগে আপনি যে স্ক্রিন বেছে নেবেন</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>স্ক্রিন রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>রেকর্ডিং</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>রেকর্ডিংয়ের বিকল্প</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>মাইক্রোফোনের লেভেল</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>মাইক্রোফোন নেই</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>সংরক্ষণ করা হচ্ছে…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>থামান এবং রেকর্ডিং সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>খোঁজা হচ্ছে…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Pebblo অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>এই কম্পিউটারে এবং আপনার অন্য কম্পিউটারগুলোতে (Windows সহ) একই টাস্ক পেতে সাইন ইন করুন। Pebblo চালু হওয়ার সময় এটি চায় না।</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>এখনই সিঙ্ক করুন</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>সাইন আউট</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>পাসওয়ার্ড লুকান</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>পাসওয়ার্ড দেখান</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>নতুন অ্যাকাউন্ট তৈরি করুন</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>আমন্ত্রণ কোড</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>অ্যাকাউন্ট তৈরি করে সাইন ইন করুন</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>সাইন ইন</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>আপনি যে টুলগুলো ব্যবহার করেন সেগুলো বেছে নিন। আপনি এখানে যা জানাবেন, Pebblo শুধু তা-ই দেখায়।</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>প্রধান</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>টার্মিনাল সেশনের প্রশ্ন ও অনুমতির উত্তর আইল্যান্ডে দিন</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Hermes-এর নতুন সংস্করণ প্রয়োজন — চালান: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>আইল্যান্ডের হেডারে আপনার Codex প্ল্যানের ব্যবহার (সাপ্তাহিক সীমা ও বাকি থাকা বিনামূল্যের রিসেট) দেখায়। পিল দেখানো হলে Pebblo Codex CLI-কে (codex app-server) জিজ্ঞাসা করে; কিছুই ইনস্টল করা হয় না। Codex-এ ChatGPT দিয়ে সাইন ইন করা থাকতে হবে।</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>আইল্যান্ডে Codex প্ল্যান দেখান</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude ও Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>সেশন বিভাগ থেকে সাবস্ক্রিপশনসহ আপনার Claude ও Codex অ্যাকাউন্ট ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>অ্যাকাউন্ট খুলুন</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>স্থানীয় মডেল সার্ভার</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>সংযুক্ত করুন</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>চ্যাট মডেল</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>প্রদানকারীর কী</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Anthropic API কী  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Google AI API কী  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>OpenAI API কী  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Anthropic মডেল, যেমন claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>মডেল ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Pro বা Max ছাড়া Claude (API কী)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>Claude Code-এর "সংযুক্ত করুন"-এর জন্য Pro বা Max প্ল্যান লাগে। না থাকলে console.anthropic.com থেকে একটি কী পেস্ট করুন: এর খরচ ব্যবহার অনুযায়ী, আর "গোছান"-এর আগে Pebblo খরচ দেখায়। এখানে সংরক্ষণ না করলে এটি কখনও ব্যবহার হয় না।</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>কী সংরক্ষিত হয়েছে (%1)।</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>মডেল</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>মডেল সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>সংরক্ষণ ও যাচাই করুন</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>কী সরান</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google ও Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>যেকোনো Google অ্যাকাউন্ট (Gmail বা অফিসের), একসাথে একাধিকও। Nubbo নতুন মেইলের খবর দেয়: শুধু প্রেরক ও বিষয়, কখনও বিষয়বস্তু নয়।</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Google-এর সাথে সংযুক্ত করুন…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>আরেকটি Google অ্যাকাউন্ট যোগ করুন…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>গতি</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>প্রতিটি অ্যাপের নিজস্ব মাসকট আছে। "সক্রিয় পিল"-এ আটটি পর্যন্ত বেছে নিন।</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>চরিত্রের অ্যানিমেশন</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>ডেস্কটপ সেটিংসে "গতি কমান" চালু আছে। চরিত্রটি স্থির থাকে।</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>চরিত্রটিকে দৃশ্যমান ও স্থির রাখতে অ্যানিমেশন বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>শব্দ চালু করুন</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ভলিউম</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>শব্দের ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>শব্দ আবার লোড করুন</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n কাস্টম</numerusform>
            <numerusform>%n কাস্টম</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Nubbo-র কোনো শব্দ বদলাতে, সেটির নামে (finish.wav, approval.mp3, greet.m4a…) একটি ফাইল শব্দের ফোল্ডারে রাখুন, তারপর আবার লোড করুন।</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>আচরণ</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>হোভার করলে খুলুন</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>আইল্যান্ডের ওপর পয়েন্টার রাখলে এটি খোলে; পয়েন্টার সরে যাওয়ার একটু পরে আবার গুটিয়ে যায়। খোলা রাখতে ভেতরে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>বন্ধ হবে</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>সে. নিষ্ক্রিয়তার পর</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>লুকাবে</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>মিনিট নড়াচড়া না হলে</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ডিসপ্লে</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Nubbo দেখানোর স্ক্রিন</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo স্ক্রিনের ওপরে একটি ছোট বারে থাকে। "মাউস অনুসরণ করুন" চালু থাকলে, বন্ধ অবস্থায় এটি কার্সরের স্ক্রিনে চলে যায়।</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>অবস্থান রিসেট করুন</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>টাস্ক প্যানেল: আকার বদলাতে এর কিনারা টানুন</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>আকার রিসেট করুন</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>আইল্যান্ড খুলুন এবং সরাতে এর হেডারের তীর আইকনটি টানুন।</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>হটকি</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>শর্টকাট দিয়ে আইল্যান্ড দেখান</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>এটি চাপলে → আইল্যান্ড খোলে</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>স্টার্টআপ</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>লগ ইন করলে Pebblo চালু করুন</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>সাপ্তাহিক সারাংশ</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>আমার কোডিং সেশনের ইতিহাস রাখুন</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>এই কম্পিউটারেই স্থানীয়ভাবে রাখা হয়। কিছুই বাইরে যায় না। 12 সপ্তাহ রাখা হয়।</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>শেয়ার করা ছবিতে প্রকল্পের নাম লুকান</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>ইতিহাস মুছুন</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Pebblo পুনরায় চালু করুন</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>পরের বার চালু হলে প্রযোজ্য</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>তালিকা লোড করুন</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>দেখা হচ্ছে %1 / %2</translation>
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
        <translation>GitHub-এর সাথে সংযুক্ত করুন…</translation>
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
        <translation>Notion-এর সাথে সংযুক্ত করুন…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>কাজ ও উৎপাদনশীলতা</translation>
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
        <translation>পেমেন্ট ও বিলিং</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ডিফল্ট</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>উন্নতির অনুরোধ করুন বা ত্রুটি জানান</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>এটি আপনার ব্যবহারকারীর নাম, সংস্করণ ও সিস্টেমের তথ্যসহ Pebblo-র রক্ষণাবেক্ষণকারীর কাছে পৌঁছায়। আপনাকে Pebblo অ্যাকাউন্টে (সাধারণ) সাইন ইন করা থাকতে হবে।</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>পাঠান</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>সবার অনুরোধ</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>আপনার অনুরোধ</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>এখনও কেউ অনুরোধ পাঠায়নি।</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>আপনি এখনও কোনো অনুরোধ পাঠাননি।</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>প্রেরকের জন্য উত্তর</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>উত্তর: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>কী চাপুন…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>টাস্ক</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>টাস্ক প্যানেল খোলা থাকলে এবং কোনো ঘরে টাইপ না করার সময়।</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo-র সার্ভিস এখনও চালু হয়নি।</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>**%1** হিসেবে সাইন ইন করা আছে</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>প্রতি 5 মিনিটে এবং প্রতিটি পরিবর্তনের কয়েক সেকেন্ড পরে নিজে থেকেই সিঙ্ক হয়। শেষবার: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>টাস্ক সিঙ্ক হয়েছে।</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>সাইন আউট হয়েছে।</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>কী সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>এখনও সম্ভব নয়: Pebblo-কে এখনও Google-এ নিবন্ধন করতে হবে (মাত্র একবার করতে হয়)। তা হয়ে গেলেই এই বোতামটি Google-এর সাইন-ইন খুলবে।</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>ব্রাউজারে অ্যাকাউন্ট বেছে নিন।</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>উন্নতি</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>ধারণা</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>পাঠানো হচ্ছে…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>পাঠানো হয়েছে। কখন এটি দেখা হবে, তা এখানে দেখতে পাবেন।</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>এই অনুরোধটি সংরক্ষণ করা যাচ্ছে না: এর কোনো বৈধ শনাক্তকারী নেই।</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>যে স্ক্রিনে আইল্যান্ড আছে</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>প্রধান স্ক্রিন (প্যানেল)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>মাউস অনুসরণ করুন</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>সংরক্ষিত স্ক্রিন (সংযুক্ত নয়)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>আইল্যান্ডের অবস্থান: আপনি সরিয়েছেন</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>আইল্যান্ডের অবস্থান: ওপরে মাঝখানে</translation>
    </message>
    <message>
        <source>System</source>
        <translation>সিস্টেম</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>হুক ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>প্লাগইন ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>শীঘ্রই আসছে</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>সংযুক্ত নয়</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>কী কনফিগার করা নেই</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ আগে n8n-এর URL ও API কী লিখুন।</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ কোনো n8n ওয়ার্কফ্লো পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ আগে Vercel টোকেন লিখুন।</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ কোনো Vercel প্রকল্প পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Pebblo সেটিংস</translation>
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
        <translation>প্ল্যানের ব্যবহার</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>বন্ধ: টার্মিনালে (GNOME Terminal, Konsole, kitty, Tilix, xterm ও অন্যান্য, tmux বা screen-এর ভেতরেও) চলা Claude Code সেশন আইল্যান্ডে দেখায়, কিন্তু তাদের প্রশ্ন ও অনুমতির অনুরোধ টার্মিনালেই করা হয়। চালু: আইল্যান্ড সেগুলো আগে দেখায়, আর আপনি সেখানে উত্তর না দেওয়া বা আইল্যান্ড বন্ধ না করা পর্যন্ত টার্মিনাল অপেক্ষা করে (সর্বোচ্চ 2 মিনিট)। VS Code ও Cursor-এর সেশন সবসময় আইল্যান্ডে জিজ্ঞাসা করে।</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Pebblo-র Claude Code হুক পুরোনো হয়ে গেছে।</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>হুক আপডেট করুন</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>হুক ইনস্টল করুন</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>নিশ্চিত করে লিখুন</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>প্রস্তাবিত ফাইলটি পর্যালোচনা করুন, তারপর লেখার জন্য নিশ্চিত করুন।</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>প্লাগইন ইনস্টল করুন</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>প্লাগইন ফাইলটি পর্যালোচনা করে নিশ্চিত করুন।</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Gemini CLI হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Antigravity হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Codex হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Copilot হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Muse Code হুক ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>OpenCode প্লাগইন ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Amp প্লাগইন ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Hermes প্লাগইন ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Hermes-এর অনুমোদনের উত্তর আইল্যান্ডে দিন</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes আইল্যান্ডে অনুমোদন চায়, না পেলে নিজের প্রম্পটে ফিরে যায়।</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes নিজের টার্মিনালে অনুমোদন চায়।</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Claude Code হুক settings.json ফাইলে লেখা হয়েছে।</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Claude Code হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>ইন্টিগ্রেশনের কী কীরিং-এ সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>চ্যাটের কী কীরিং-এ সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>কীরিং এই আইটেমগুলো নেয়নি, এগুলোর জন্য আর কিছু লেখা হয়নি: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>নজরে রাখা ওয়ার্কফ্লো</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>নজরে রাখা প্রকল্প</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>কোনো কীরিং (Secret Service) চলছে না, তাই কী সংরক্ষণ করা যাবে না। Pebblo কখনও এগুলো সাধারণ ফাইলে লেখে না: GNOME Keyring, KWallet বা KeePassXC চালু করে এই উইন্ডোটি আবার খুলুন।</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ ঠিকানাটি অবশ্যই http:// বা https:// দিয়ে শুরু হতে হবে।</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ %2$@-এ সাড়া দিচ্ছে না।</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ কোনো চ্যাট মডেল দেখাচ্ছে না।</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>সংযুক্ত: %nটি মডেল।</numerusform>
            <numerusform>সংযুক্ত: %nটি মডেল।</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>এই সংস্করণে স্থানীয় মডেল সার্ভারের তালিকা দেখানো যায় না।</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Gemini CLI হুক ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Gemini CLI হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Antigravity হুক ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Antigravity হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Codex হুক ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Codex হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex এখন Pebblo-র হুকগুলোকে বিশ্বাস করে।</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex এই হুকগুলোকে বিশ্বাস করে এবং চালায়।</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Codex-এ বিশ্বস্ত করুন</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex Pebblo-র হুকগুলোকে বিশ্বস্ত হিসেবে তালিকাভুক্ত করেনি। একবার Codex চালু করে "Trust all and continue" বেছে নিন।</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>অথবা Pebblo-কে এখনই বিশ্বাসের তথ্য লিখে রাখতে দিন: এটি আপনার Codex-এর কাছে হুকগুলোর ফিঙ্গারপ্রিন্ট চায় এবং একটি ব্যাকআপ নেওয়ার পর সেগুলো ~/.codex/config.toml ফাইলে লেখে।</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Copilot হুক ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Copilot হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Muse Code হুক ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Muse Code হুক সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>OpenCode প্লাগইন ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>OpenCode প্লাগইন সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Amp প্লাগইন ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Amp প্লাগইন সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Hermes প্লাগইন ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Hermes প্লাগইন সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>স্ট্যাটাস লাইন রিলে ইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>স্ট্যাটাস লাইন রিলে সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code তার স্ট্যাটাস লাইনের মাধ্যমে আপনার প্ল্যানের ব্যবহার জানায়; Pebblo-র রিলে তা পৌঁছে দেয় এবং আপনার নিজের স্ট্যাটাস লাইনও চালু রাখে।</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>আইল্যান্ডে Claude প্ল্যান দেখান</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>স্ট্যাটাস লাইন রিলে ইনস্টল করা আছে</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>স্ট্যাটাস লাইন রিলে ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>রিলে ইনস্টল করুন</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>রিলে সরান</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>গ্লোবাল শর্টকাট</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>আইল্যান্ডের ভেতরে</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>ডিফল্টে রিসেট করুন</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>অন্য প্রোগ্রাম ব্যবহার করছে</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>ডুপ্লিকেট</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>%@ ব্যবহার করছে</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>আইল্যান্ড দেখান বা লুকান</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>চ্যাট খুলুন</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>অপেক্ষমাণ সতর্কবার্তায় যান</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>টার্মিনালে যান</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>সামনের উইন্ডো সংযুক্ত করুন</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>পরের পিল</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>আগের পিল</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>শব্দ চালু বা বন্ধ</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>মাসকটকে ডেস্কটপে নিন ও ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>ওয়ার্ডরোব</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>প্যানোরামা</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>কেন্দ্র</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>পরের বা আগের এজেন্ট</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>নম্বর অনুযায়ী এজেন্ট</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>কার্ডের আইটেমগুলোর মধ্যে চলাচল করুন</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>নির্বাচিত আইটেম খুলুন</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>পরিবর্তনগুলো দেখান</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>পাঠান</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>নতুন কথোপকথন</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>আইল্যান্ড খোলা রাখুন</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>আইল্যান্ড বন্ধ করুন</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>প্রধান পিল</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>ডেমো</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>আইল্যান্ডে একটি স্ক্রিপ্ট করা এজেন্ট সেশন চালায়।</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>ডেমো শুরু করুন</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>ডেমো থামান</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>সক্রিয় পিল</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>এজেন্ট</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>চ্যাট</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>ইন্টিগ্রেশন</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>অনুরোধ</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>নতুন টাস্ক</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>গোছানোর জন্য নতুন আইডিয়া</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>তালিকায় চলাচল করুন</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>টাস্কটি খুলুন</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>স্পেস</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>সম্পন্ন বা আবার খুলুন</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>চলমান হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>অপেক্ষমাণ হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>ফিল্টার: খোলা, আজ, চলমান, অপেক্ষমাণ, বন্ধ, সব</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>টাস্ক, এজেন্ডা, সংযোগ, মেমরি</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Claude দিয়ে আইডিয়াটি গুছিয়ে নিন</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>বন্ধ করুন বা ফিরে যান</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>এই তালিকাটি টাস্কে দেখান</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>API কী  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>প্রেরকের ঠিকানা  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>ইনস্ট্যান্সের URL  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API কী</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>টোকেন</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>টোকেন  (ghp_… বা github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>অথবা অ্যাকাউন্ট বিভাগ থেকে ব্রাউজারে আপনার অ্যাকাউন্ট অনুমোদন করুন। GitHub CLI-তে সাইন ইন করা থাকলে (gh auth login) টোকেন লাগে না।</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>গোপন কী  (sk_live_… বা sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>API কী  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>আপনার ওয়ার্কস্পেস বেছে নিন এবং Notion-এর অফিসিয়াল সংযোগ অনুমোদন করুন।</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>টোকেন  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>API কী  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>প্রাইভেট অ্যাপ টোকেন</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>API কী  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>টোকেন  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>সার্ভিস অ্যাকাউন্ট টোকেন  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>অ্যাক্সেস টোকেন  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>যেখানে কোড করেন</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>চ্যাটের জন্য AI</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>সার্ভিস</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 অতিরিক্ত মাসকট</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>ইন্টিগ্রেশন</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>এজেন্ট</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>টাস্ক</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>মেইল</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>রেকর্ড</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>রেকর্ডিং</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>মিউজিক</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>%1-এর কী বাইন্ডিং</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>%1 পড়া যাচ্ছে না — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 বৈধ JSON নয় — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>প্রিভিউয়ের পর %1 বদলে গেছে। কিছুই লেখা হয়নি — আবার পর্যালোচনা করুন।</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>%1-এর ব্যাকআপ নেওয়া যায়নি। কিছুই লেখা হয়নি।</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>%1 লেখা যায়নি। মূল ফাইলটি অপরিবর্তিত আছে।</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1-এ একটি কী দুবার আছে — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks"-এর ধরন অপ্রত্যাশিত — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>%1-এর ব্যাকআপ নেওয়া যায়নি: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Python 3 প্রয়োজন, কিন্তু %1 নেই বা চালানো যায় না। চালান: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>আগের স্ট্যাটাস লাইন %1-এ সংরক্ষণ করা যায়নি: %2 — Pebblo settings.json-এ হাত দেয়নি।</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks"["%2"]-এর ধরন অপ্রত্যাশিত — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>প্রিভিউয়ের পর %1 বদলে গেছে। রিফ্রেশ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/hooks.json পড়া যাচ্ছে না — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex পাওয়া যায়নি। একবার Codex চালু করে "Trust all and continue" বেছে নিন।</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Codex চালু করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex তার হুকগুলোর তালিকা দেয়নি। একবার Codex চালু করে "Trust all and continue" বেছে নিন।</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/config.toml পড়া যাচ্ছে না — Pebblo এটিতে হাত দেয়নি।</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>~/.codex/config.toml লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>সরানোর মতো কোনো Antigravity হুক নেই।</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>সরানোর মতো কোনো Copilot হুক নেই।</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 মোছা যায়নি: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 Pebblo তৈরি করেনি — এটি মোছা হচ্ছে না।</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>সরানোর মতো কোনো OpenCode প্লাগইন নেই।</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>সরানোর মতো কোনো Amp প্লাগইন নেই।</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>সরানোর মতো কোনো Hermes প্লাগইন নেই।</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py Pebblo তৈরি করেনি — এটি মোছা হচ্ছে না।</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>GNOME-এর কীবোর্ড সেটিংস ইনস্টল করা নেই (gnome-settings-daemon)।</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>GNOME-এর সেটিংস "%1" শর্টকাটটি গ্রহণ করেনি।</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>GNOME-এর সেটিংস কাস্টম শর্টকাটের তালিকা গ্রহণ করেনি।</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>এই শর্টকাটগুলো sway-তে বাঁধা আছে, প্রতিটি “pebblo --action …” চালায়। বাঁধন সরালে শুধু Pebblo-র কীগুলো সরে যায়।</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>Wayland সেশনে sway কোনো প্রোগ্রামকে নিজস্ব কী দেয় না। Pebblo এই শর্টকাটগুলো sway-তে বাঁধতে পারে (bindsym, sway রিলোড হলে আবার পাঠানো হয়), প্রতিটি “pebblo --action …” চালায়। আপনার কনফিগ ফাইল বদলায় না; একই কীতে আপনার কোনো বাইন্ডিং থাকলে sway রিলোড না হওয়া পর্যন্ত সেটি প্রতিস্থাপিত থাকে।</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>এই শর্টকাটগুলো %1-এর কাস্টম কীবোর্ড শর্টকাটে “Pebblo: …” নামে আছে, প্রতিটি “pebblo --action …” চালায়। সরালে শুধু Pebblo-র শর্টকাটগুলো সরে যায়।</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>Wayland সেশনে %1 কোনো প্রোগ্রামকে নিজস্ব কী দেয় না। Pebblo এই শর্টকাটগুলো %1-এর কাস্টম কীবোর্ড শর্টকাটে (সেটিংস, কীবোর্ড) যোগ করতে পারে, প্রতিটি “pebblo --action …” চালায়। আপনার নিজের কাস্টম শর্টকাট যেমন আছে তেমনই থাকে।</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>sway থেকে সরান</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>sway-তে বাঁধুন</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>%1-এর শর্টকাট থেকে সরান</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>%1-এর শর্টকাটে যোগ করুন</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>এই ডেস্কটপে এমন কোনো কী বাইন্ডিং নেই যেখানে Pebblo যোগ করতে পারে।</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>অ্যাপ</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>সতর্কবার্তার অ্যানিমেশন চালিয়ে দেখুন</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>সেটিংস…</translation>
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
        <translation>কিছু চলছে না</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Spotify খুলুন</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Spotify নিন</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Pebblo-কে Spotify নিয়ন্ত্রণ করতে দিন</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — Spotify খুলুন</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>বিজ্ঞাপন</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>শাফল চালু</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>শাফল বন্ধ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>আগের</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরের</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>রিপিট চালু</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>রিপিট বন্ধ</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>ডেমো মোড</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Pebblo খুলুন</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>সাপ্তাহিক সারাংশ</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>সেটিংস…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>ডেমো থামান</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>পার্টি টুপি</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>উলের টুপি</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>মুকুট</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>সানগ্লাস</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>গোল চশমা</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>ফিতার ফুল</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>স্কার্ফ</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>ডাইনির টুপি</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>কুমড়া</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>সান্তার টুপি</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>খরগোশের কান</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>শয়তানের শিং</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>বিড়ালের কান</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>ভ্যাম্পায়ার</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>ফ্রাঙ্কেনস্টাইনের বল্টু</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>এলফের টুপি</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>ক্যাপ</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>হেডফোন</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>শেফের টুপি</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>কাউবয় টুপি</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>ফুলের মুকুট</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>বো টাই</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>ডাইনো</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>ভালুক</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>ব্যাঙ</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>হাঙর</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>মুরগি</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>সুশি</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>নভোচারী</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>নাইট</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>ড্রাগন</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>মৌমাছি</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>পান্ডা</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>গরু</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>জলদস্যু</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>নিনজা</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>গেমার</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>বিড়াল</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>কুকুর</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>অ্যাক্সোলোটল</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>জাদুকর</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>বড়দিন</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>গোয়েন্দা</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>পাইলট</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>কাউবয়</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>এলিয়েন</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>স্বয়ংক্রিয় (ঋতু)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>স্বয়ংক্রিয় · ঋতু অনুসরণ করে (এখন: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>স্বয়ংক্রিয় · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>সাজান </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(কোনো ফোল্ডার নেই)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Pebblo-র ফাইল খুঁজে পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Pebblo খুলুন</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Pebblo লুকান</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Pebblo থেকে প্রস্থান</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo-র সার্ভিস এখনও চালু হয়নি।</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>সংযোগ যাচাই করা যায়নি।</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>ওয়ার্কস্পেস %1-এ নেই: Pebblo-র কোডের workspace ফোল্ডার দরকার, যার পৃষ্ঠাগুলো dist/-এ থাকবে (dist/index.html)। PEBBLO_WORKSPACE_ROOT দিয়ে অন্য ফোল্ডার দিন।</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>ওয়ার্কস্পেসের জন্য প্রয়োজনীয় Node.js ইনস্টল করা নেই: Debian-এর nodejs প্যাকেজ ইনস্টল করুন (script/bootstrap এটি ইনস্টল করে)।</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Node.js চালু করা যায়নি</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>সার্ভিসে টোকেন পাঠানো যায়নি।</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>স্থানীয় সার্ভিস হঠাৎ বন্ধ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>স্থানীয় সার্ভিস শেষ হয়েছে (স্ট্যাটাস %1)।</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>ওয়ার্কস্পেস উপলভ্য নয়</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>স্থানীয় সার্ভিস থেমে গেছে; আবার চালু হচ্ছে।</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>স্থানীয় সার্ভিসের %1 পোর্টে অন্য একটি প্রোগ্রাম শুনছে।</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>স্থানীয় সার্ভিস সাড়া দিচ্ছে না।</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>সার্ভিসের ঠিকানা বৈধ নয়।</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>একটি ছবি বেছে নিন</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>সার্ভিস শেষ হচ্ছে না। Pebblo থেকে প্রস্থান করে আবার খুলুন।</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>এই Pebblo ওয়ার্কস্পেস ছাড়াই তৈরি করা হয়েছে।</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>চালাচ্ছে</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>পড়ছে</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>লিখছে</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>সম্পাদনা করছে</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>খুঁজছে</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>ওয়েবে খুঁজছে</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>আনছে</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>টাস্ক</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>এজেন্ট</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>তালিকা করছে</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>নোটবুক</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>পরীক্ষা করছে</translation>
    </message>
</context>
</TS>
