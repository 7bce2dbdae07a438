<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>छोटा करें</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>विकल्प '%1' के लिए मान चाहिए</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>अज्ञात कार्रवाई '%1'; कार्रवाइयाँ ये हैं: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>अज्ञात विकल्प '%1'</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>अनपेक्षित आर्ग्युमेंट '%1'</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>विकल्प '--action' अकेले ही दिया जाता है</translation>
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
        <translation>इस्तेमाल: pebblo [--settings]
       pebblo --workspace [--root &lt;फ़ोल्डर&gt;] [--node &lt;प्रोग्राम&gt;]
       pebblo --action &lt;नाम&gt;

Pebblo शुरू करता है: आपके AI कोडिंग एजेंट के लिए स्क्रीन के ऊपर वाला आइलैंड।
अगर Pebblo पहले से चल रहा है, तो उसकी जगह उसका आइलैंड खोलता है।

विकल्प:
  --settings         सेटिंग विंडो खोलें (चल रहे Pebblo की, अगर कोई है)
  --workspace        वेब वर्कस्पेस को अलग से, स्क्रीन के किनारे पर,
                     आइलैंड के बिना खोलें
  --root &lt;फ़ोल्डर&gt;   वर्कस्पेस का प्रोजेक्ट फ़ोल्डर (--workspace भी लागू)
  --node &lt;प्रोग्राम&gt;  वह node प्रोग्राम जो वर्कस्पेस का सर्वर चलाता है
                     (--workspace भी लागू)
  --action &lt;नाम&gt;     चल रहे Pebblo से वही करवाएँ जो वह ग्लोबल शॉर्टकट करता है
                     (डेस्कटॉप के अपने की-बाइंडिंग इसे चलाते हैं); नाम:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         यह सहायता दिखाएँ और बाहर निकलें
  --version          वर्शन दिखाएँ और बाहर निकलें
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>कोई सेशन बस नहीं है, इसलिए चल रहे Pebblo से पूछा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo इस सेशन बस पर नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>चल रहा Pebblo कार्रवाई '%1' नहीं जानता।</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>चल रहे Pebblo ने जवाब नहीं दिया (%1)।</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo को X11 डिस्प्ले चाहिए: इस Wayland सेशन में XWayland नहीं है (DISPLAY सेट नहीं है)।</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo को X11 डिस्प्ले चाहिए, और DISPLAY सेट नहीं है।</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo X11 डिस्प्ले &quot;%1&quot; नहीं खोल पा रहा है।</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>पूरी तरह छिपाएँ (ट्रे आइकन से वापस लाएँ)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>पूरी तरह छिपाएँ</translation>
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
        <translation>खाते खोलें</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>अनुमति माँग रहा है</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>कोई कॉल शेड्यूल नहीं है</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>सवाल पूछें</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>ईमेल से भेजें</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>एक साथ बहुत ज़्यादा टैप।</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>एक पल रुकें — तीन सेकंड में काम पर लौटता हूँ।</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>डिक्टेशन की भाषा</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>अन्य भाषाएँ</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>बदलाव बहुत बड़ा है</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>कोई बदलाव नहीं</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>अभी कुछ नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>कोई फ़ाइल या विंडो छोड़ें, या मुझसे कुछ भी पूछें।</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Claude से पूछें</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>गड़बड़ी के कारण रुक गया</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>टर्न रुक गया।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code पूरा हुआ</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>यहाँ कुछ नहीं है</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>खास जानकारी</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>डेमो</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>नया ईमेल</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>To</source>
        <translation>प्रति</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code पूछ रहा है</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>टर्मिनल में जवाब दें</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>आपका जवाब…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>अन्य…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>टास्क खोलें</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>साइड पैनल बंद करें</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>आप इसके साथ क्या करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>सेशन पूरा हुआ</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Claude खोलें</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>टर्मिनल खोलें</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>एजेंट का टर्न एक गड़बड़ी के कारण रुक गया।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln योगदान</numerusform>
            <numerusform>%Ln योगदान</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>कोई योगदान नहीं</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>मेरे PR</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>समीक्षा के लिए</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ड्राफ़्ट</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln आइटम</numerusform>
            <numerusform>%1 · %Ln आइटम</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>सब ठीक</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>कोई रिपॉज़िटरी नहीं</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>डिफ़ॉल्ट ब्रांच CI</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>कुल स्टार</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>रिपॉज़िटरी</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>इंटीग्रेशन</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>यह कार्ड इस वर्शन में अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>वेब ऐक्सेस</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>चल रहा है · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>कुछ नहीं चल रहा</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>हुक इंस्टॉल हैं</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>हुक इंस्टॉल नहीं हैं</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>तैयार · सेटअप की ज़रूरत नहीं</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>कुंजी कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>कनेक्ट है · पिछला रन सफल रहा</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>कनेक्ट है · पिछला रन विफल रहा</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>कनेक्ट है · लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>स्क्रीन रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>वीडियो देखें</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Visual Studio Code खोलें</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Cursor खोलें</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Codex खोलें</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>%@ के साथ चैट करें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>‘खाते’ में जाकर अपना वर्कस्पेस कनेक्ट करें और पेज खोजें।</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>‘खाते’ में जाकर अपने खाते से साइन इन करें।</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>डिप्लॉयमेंट</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>वर्कफ़्लो</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>अभी-अभी</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>सेशन</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>टास्क</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>आइलैंड से मेल भेजना अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>चैट पेज अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>वेब वर्कस्पेस अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>आइलैंड की सेटिंग अभी उपलब्ध नहीं है: सेटिंग विंडो का इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>वॉर्डरोब अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>साप्ताहिक सारांश अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>एजेंट</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 घंटे</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>अपनी फ़ाइलें यहाँ छोड़ें</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>%@ के साथ</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>पाने वाला नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>विकल्प…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>समय-सीमा खत्म</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>जारी है</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>इंतज़ार में</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>समीक्षा में</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>आपकी बारी</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>अपने-आप बंद · %1 सेकंड</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME, Pebblo को टर्मिनल सामने लाने नहीं देता; उसे खुद खोलें।</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>कनेक्ट है · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>कुंजी कॉन्फ़िगर है · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln खुला</numerusform>
            <numerusform>%Ln खुले</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · आज %2</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>टास्क सूची पढ़ी नहीं जा सकती (state.json)।</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>कोई खुला टास्क नहीं</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME, Pebblo को यह जानने नहीं देता कि Nubbo के नीचे कौन-सी विंडो है, इसलिए Nubbo डेस्कटॉप पर ही रहता है और कोई विंडो अटैच नहीं करता।</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 तैयार है।</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 की प्रतिलिपि नहीं बन सकी।</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 अपलोड हो रही है</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>इसके बारे में प्रश्न पूछें</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>%1 की प्रतिलिपि नहीं बन सकी</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 तैयार है</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>अपलोड करें</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>म्यूट करें</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>अनम्यूट करें</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>आइलैंड को खिसकाएँ</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>आइलैंड को खिसकाने के लिए खींचें</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>कोई नया मेल नहीं</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 अपठित</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 अपठित</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>कोई Google खाता कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>कोई नया मेल नहीं</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>माइक्रोफ़ोन का स्तर</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>रिकॉर्ड करने के लिए स्क्रीन चुनें</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Pebblo को म्यूज़िक प्लेयर कंट्रोल करने की अनुमति दें</translation>
    </message>
</context>
<context>
    <name>NowPlayingVolume</name>
    <message>
        <source>Volume %1%</source>
        <translation>आवाज़ %1%</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Codex plan</source>
        <translation>Codex प्लान</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Claude प्लान</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>पहली रीडिंग का इंतज़ार है</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>अभी-अभी</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 घंटे</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>रीसेट हो रहा है</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>%1 मिनट में</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>%1 घंटे %2 मिनट में</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AUTO</source>
        <translation>अपने-आप</translation>
    </message>
</context>
<context>
    <name>Recap</name>
    <message>
        <source>recap.title</source>
        <translation>एजेंट के साथ आपका सप्ताह</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>पिछले सप्ताह एजेंट की कोई गतिविधि नहीं</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>कोडिंग</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>सेशन</numerusform>
            <numerusform>सेशन</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>फ़ाइल</numerusform>
            <numerusform>फ़ाइलें</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>कमांड</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>इमेज शेयर करें</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>एजेंट के साथ कोडिंग का समय</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>सेशन</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>कमांड</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>सबसे सक्रिय एजेंट</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>सबसे सक्रिय प्रोजेक्ट</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>सबसे व्यस्त दिन</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>सबसे लंबा सेशन</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>अस्वीकृत</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>सहेजें…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>कॉपी हो गई!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>इमेज कॉपी करें</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>शेयर करें…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>लाइनें</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>सवाल</numerusform>
            <numerusform>सवाल</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>‘रिकॉर्ड करें’ दबाने पर पिकर में स्क्रीन चुनें।</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>कोने में कैमरा</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>कैमरा वीडियो में शामिल होगा। इसे Videos/Pebblo फ़ोल्डर में सहेजा जाता है।</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>स्क्रीन पिकर नहीं खोला जा सकता।</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>कोई कैमरा उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>कैमरा शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>रोकें और रिकॉर्डिंग सहेजें</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo स्क्रीन रिकॉर्ड कर रहा है</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>स्क्रीन और आवाज़ · डिवाइस पर सहेजा गया</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>कार्रवाई रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>रिकॉर्डिंग तैयार की जा रही है…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>इस सिस्टम पर स्क्रीन रिकॉर्ड करने का कोई तरीका नहीं है।</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>रिकॉर्डिंग रद्द की गई</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>सिस्टम की निजता सेटिंग में माइक्रोफ़ोन की अनुमति दें या ‘आवाज़’ बंद करें।</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>सिस्टम की निजता सेटिंग में कैमरे की अनुमति दें या ‘कैमरा’ बंद करें।</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>रिकॉर्डिंग शुरू हो रही है…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>इस नाम की फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> अधूरी फ़ाइल: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>रिकॉर्डिंग बीच में रुक गई</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>रिकॉर्डिंग सहेजी जा रही है…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>सहेजने की पुष्टि नहीं हुई।</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>स्क्रीन और आवाज़ रिकॉर्ड हो रही है</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>स्क्रीन रिकॉर्ड हो रही है</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>रिकॉर्डिंग के दौरान लक्ष्य फ़ाइल बदल गई; उसे बदला नहीं गया।</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>रिकॉर्डिंग सहेजी गई</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>सहेजा नहीं जा सका: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>। वापस पाने लायक फ़ाइल: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>पिछली रिकॉर्डिंग बीच में रुक गई थी। इसे यहाँ सहेजा गया: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>पिछली रिकॉर्डिंग बीच में रुक गई थीं। उन्हें यहाँ सहेजा गया: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>बीच में रुकी रिकॉर्डिंग को नाम नहीं दिया जा सका। वापस पाने लायक फ़ाइल: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>रिकॉर्डिंग वापस मिल गई</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>ऐप्लिकेशन बंद होने पर तैयारी रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>ऐप्लिकेशन बंद होने पर रिकॉर्डिंग रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>PipeWire शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Pebblo स्क्रीन पाने के लिए PipeWire से कनेक्ट नहीं कर सकता।</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>शेयर की गई स्क्रीन नहीं मिल रही (PipeWire: %1)।</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>रिकॉर्डिंग शुरू होने से पहले ही स्क्रीन शेयर होना बंद हो गई।</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>डेस्कटॉप ने स्क्रीन की कोई इमेज नहीं भेजी।</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>शेयर की गई स्क्रीन खो गई: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>कोई सेशन बस नहीं है: डेस्कटॉप से स्क्रीन नहीं माँगी जा सकती।</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>आपने डेस्कटॉप के डायलॉग में रिकॉर्डिंग रद्द कर दी।</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>डेस्कटॉप ने स्क्रीन का ऐक्सेस नहीं दिया।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>स्क्रीन कैप्चर पोर्टल ने सेशन नहीं खोला।</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>डेस्कटॉप ने कोई स्क्रीन शेयर नहीं की।</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>डेस्कटॉप ने कैप्चर सेशन बंद कर दिया।</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>पोर्टल ने PipeWire का ऐक्सेस नहीं दिया।</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>यह डेस्कटॉप पोर्टल से स्क्रीन रिकॉर्डिंग की सुविधा नहीं देता (ScreenCast वाला xdg-desktop-portal)।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>स्क्रीन कैप्चर पोर्टल जवाब नहीं दे रहा।</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>स्क्रीन कैप्चर पोर्टल विफल रहा: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>कैप्चर पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>रिकॉर्डिंग शुरू होने से पहले रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>डेस्कटॉप के डायलॉग में आपकी चुनी गई स्क्रीन</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>स्क्रीन रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>रिकॉर्डिंग के विकल्प</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>माइक्रोफ़ोन का स्तर</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>कोई माइक्रोफ़ोन नहीं</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>रोकें और रिकॉर्डिंग सहेजें</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>खोजा जा रहा है…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Pebblo खाता</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>इस कंप्यूटर और अपने दूसरे कंप्यूटरों (Windows भी) पर एक जैसे टास्क पाने के लिए साइन इन करें। Pebblo शुरू होते समय इसके लिए नहीं पूछता।</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>अभी सिंक करें</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>नया खाता बनाएँ</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>न्योता कोड</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>खाता बनाएँ और साइन इन करें</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>वे टूल चुनें जिनका आप इस्तेमाल करते हैं। Pebblo सिर्फ़ वही दिखाता है जो आप यहाँ बताते हैं।</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>टर्मिनल सेशन के सवालों और अनुमतियों का जवाब आइलैंड में दें</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Hermes का नया वर्शन चाहिए — यह चलाएँ: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>आइलैंड के हेडर में आपके Codex प्लान का इस्तेमाल (साप्ताहिक सीमा और बचे हुए मुफ़्त रीसेट) दिखाता है। पिल दिखने पर Pebblo, Codex CLI (codex app-server) से पूछता है; कुछ भी इंस्टॉल नहीं होता। Codex में ChatGPT से साइन इन होना ज़रूरी है।</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>आइलैंड में Codex प्लान दिखाएँ</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude और Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>‘सेशन’ में जाकर अपने Claude और Codex खातों को उनकी सदस्यता के साथ इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>खाते खोलें</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>लोकल मॉडल सर्वर</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>चैट मॉडल</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>प्रोवाइडर कुंजियाँ</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Anthropic API कुंजी  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Google AI API कुंजी  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>OpenAI API कुंजी  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Anthropic मॉडल, जैसे claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>मॉडल इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Pro या Max के बिना Claude (API कुंजी)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>Claude Code के “कनेक्ट करें” के लिए Pro या Max प्लान चाहिए। उसके बिना, console.anthropic.com से एक कुंजी चिपकाएँ: इसका भुगतान इस्तेमाल के हिसाब से होता है और Pebblo ‘व्यवस्थित करें’ से पहले लागत दिखाता है। जब तक आप इसे यहाँ सहेजते नहीं, इसका इस्तेमाल कभी नहीं होता।</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>कुंजी सहेजी गई (%1)।</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>मॉडल सहेजें</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>सहेजें और जाँचें</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>कुंजी हटाएँ</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google और Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>कोई भी Google खाता (Gmail या ऑफ़िस का), और एक साथ कई खाते। Nubbo नए मेल की सूचना देता है: सिर्फ़ भेजने वाला और विषय, सामग्री कभी नहीं।</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Google से कनेक्ट करें…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>दूसरा Google खाता जोड़ें…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>मोशन</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>हर ऐप का अपना मैस्कॉट है। ‘चालू पिल’ में ज़्यादा से ज़्यादा आठ चुनें।</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>कैरेक्टर के ऐनिमेशन</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>डेस्कटॉप सेटिंग में ‘मोशन कम करें’ चालू है। कैरेक्टर स्थिर रहता है।</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>कैरेक्टर को दिखता और स्थिर रखने के लिए ऐनिमेशन बंद करें।</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>साउंड</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>साउंड चालू करें</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>साउंड फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>साउंड फिर से लोड करें</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n कस्टम</numerusform>
            <numerusform>%n कस्टम</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Nubbo की किसी साउंड (finish.wav, approval.mp3, greet.m4a…) के नाम वाली फ़ाइल साउंड फ़ोल्डर में डालें ताकि वह उसकी जगह ले ले, फिर ‘फिर से लोड करें’ दबाएँ।</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>व्यवहार</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>होवर करने पर खोलें</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>आइलैंड पर होवर करने से वह खुल जाता है; पॉइंटर हटने के थोड़ी देर बाद वह फिर सिमट जाता है। उसे खुला रखने के लिए अंदर क्लिक करें।</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>बंद करें:</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>सेकंड तक निष्क्रिय रहने के बाद</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>छिपाएँ:</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>मिनट तक कोई हलचल न होने पर</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>डिस्प्ले</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Nubbo यहाँ दिखाएँ</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo स्क्रीन के ऊपर एक छोटी पट्टी में रहता है। ‘माउस के साथ चलें’ चुनने पर, बंद रहते हुए यह उस स्क्रीन पर चला जाता है जहाँ आपका कर्सर है।</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>जगह रीसेट करें</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>टास्क पैनल: आकार बदलने के लिए इसके किनारे खींचें</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>आकार रीसेट करें</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>आइलैंड खोलें और उसे खिसकाने के लिए उसके हेडर में तीरों वाला आइकन खींचें।</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>हॉटकी</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>शॉर्टकट से आइलैंड दिखाएँ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>इसे दबाने पर → आइलैंड खुलता है</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>स्टार्टअप</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>लॉग इन करने पर Pebblo शुरू करें</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>साप्ताहिक सारांश</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>मेरे कोडिंग सेशन का इतिहास रखें</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>इसी कंप्यूटर पर सहेजा जाता है। यहाँ से कुछ बाहर नहीं जाता। 12 सप्ताह तक रखा जाता है।</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>शेयर की गई इमेज में प्रोजेक्ट के नाम छिपाएँ</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>इतिहास मिटाएँ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Pebblo फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>अगली बार शुरू होने पर लागू होगा</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>सूची लोड करें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>%1 पर नज़र, कुल %2</translation>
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
        <translation>GitHub से कनेक्ट करें…</translation>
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
        <translation>Notion से कनेक्ट करें…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>काम और प्रोडक्टिविटी</translation>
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
        <translation>भुगतान और बिलिंग</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>सुधार का अनुरोध करें या गड़बड़ी की शिकायत करें</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>यह आपके उपयोगकर्ता नाम, वर्शन और सिस्टम की जानकारी के साथ Pebblo के मेंटेनर तक पहुँचता है। इसके लिए Pebblo खाते (‘सामान्य’) में साइन इन होना ज़रूरी है।</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>सभी के अनुरोध</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>आपके अनुरोध</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>अभी तक किसी ने अनुरोध नहीं भेजा है।</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>आपने अभी तक कोई अनुरोध नहीं भेजा है।</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>भेजने वाले के लिए जवाब</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>जवाब: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>कुंजियाँ दबाएँ…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>टास्क</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>जब टास्क पैनल खुला हो और आप किसी फ़ील्ड में टाइप न कर रहे हों।</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo की सेवा अभी शुरू नहीं हुई है।</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>**%1** के रूप में साइन इन है</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>हर 5 मिनट में और हर बदलाव के कुछ सेकंड बाद अपने-आप सिंक होता है। पिछला: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>टास्क सिंक हो गए।</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>साइन आउट हो गया।</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>कुंजी हटा दी गई।</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>सहेजा गया।</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>अभी संभव नहीं: Pebblo को अभी Google के साथ रजिस्टर होना है (सिर्फ़ एक बार)। ऐसा होते ही यह बटन Google का साइन-इन खोलेगा।</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>ब्राउज़र में खाता चुनें।</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>सुधार</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>गड़बड़ी</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>आइडिया</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>भेज दिया गया। इस पर कब काम हुआ, यह आप यहाँ देखेंगे।</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>यह अनुरोध सहेजा नहीं जा सकता: इसका कोई मान्य आइडेंटिफ़ायर नहीं है।</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>आइलैंड वाली स्क्रीन</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>मुख्य स्क्रीन (पैनल)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>माउस के साथ चलें</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>सहेजी गई स्क्रीन (कनेक्ट नहीं है)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>आइलैंड की जगह: आपने खिसकाई है</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>आइलैंड की जगह: ऊपर बीच में</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>हुक इंस्टॉल नहीं हैं</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>प्लगिन इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>कुंजी कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ पहले n8n का URL और API कुंजी डालें।</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ n8n का कोई वर्कफ़्लो नहीं मिला।</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ पहले Vercel टोकन डालें।</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ Vercel का कोई प्रोजेक्ट नहीं मिला।</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Pebblo सेटिंग</translation>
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
        <translation>प्लान का इस्तेमाल</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>बंद: टर्मिनल में चल रहे Claude Code सेशन (GNOME Terminal, Konsole, kitty, Tilix, xterm और दूसरे, tmux या screen के अंदर भी) आइलैंड में दिखते हैं, लेकिन उनके सवाल और अनुमति के अनुरोध टर्मिनल में पूछे जाते हैं। चालू: आइलैंड उन्हें पहले दिखाता है, और टर्मिनल तब तक इंतज़ार करता है जब तक आप वहाँ जवाब न दें या आइलैंड बंद न करें (ज़्यादा से ज़्यादा 2 मिनट)। VS Code और Cursor के सेशन हमेशा आइलैंड में पूछते हैं।</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Pebblo के Claude Code हुक पुराने हो गए हैं।</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>हुक अपडेट करें</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>हुक इंस्टॉल करें</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>पुष्टि करें और लिखें</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>प्रस्तावित फ़ाइल की समीक्षा करें, फिर उसे लिखने के लिए पुष्टि करें।</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>प्लगिन इंस्टॉल करें</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>प्लगिन फ़ाइल की समीक्षा करें, फिर पुष्टि करें।</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Gemini CLI हुक इंस्टॉल हैं</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Antigravity हुक इंस्टॉल है</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Codex हुक इंस्टॉल हैं</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Copilot हुक इंस्टॉल हैं</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Muse Code हुक इंस्टॉल हैं</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>OpenCode प्लगिन इंस्टॉल है</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Amp प्लगिन इंस्टॉल है</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Hermes प्लगिन इंस्टॉल है</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Hermes की मंज़ूरियों का जवाब आइलैंड में दें</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes आइलैंड में मंज़ूरी माँगता है, और न मिलने पर अपने प्रॉम्प्ट पर लौट जाता है।</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes अपने टर्मिनल में मंज़ूरी माँगता है।</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Claude Code हुक settings.json में लिखे गए।</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Claude Code हुक हटा दिए गए।</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>इंटीग्रेशन कुंजियाँ कीरिंग में सहेजी गईं।</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>चैट कुंजियाँ कीरिंग में सहेजी गईं।</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>कीरिंग ने ये आइटम नहीं लिए, इनके लिए और कुछ नहीं लिखा गया: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>देखे जा रहे वर्कफ़्लो</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>देखे जा रहे प्रोजेक्ट</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>कोई कीरिंग नहीं चल रही है (Secret Service), इसलिए कुंजियाँ सहेजी नहीं जा सकतीं। Pebblo उन्हें कभी सादी फ़ाइल में नहीं लिखता: GNOME Keyring, KWallet या KeePassXC शुरू करें और यह विंडो फिर से खोलें।</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ पता http:// या https:// से शुरू होना चाहिए।</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@, %2$@ पर जवाब नहीं दे रहा।</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ में कोई चैट मॉडल नहीं है।</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>कनेक्ट है: %n मॉडल।</numerusform>
            <numerusform>कनेक्ट है: %n मॉडल।</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>इस बिल्ड में लोकल मॉडल सर्वर की सूची नहीं बनाई जा सकती।</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Gemini CLI हुक इंस्टॉल हो गए।</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Gemini CLI हुक हटा दिए गए।</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Antigravity हुक इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Antigravity हुक हटा दिया गया।</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Codex हुक इंस्टॉल हो गए।</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Codex हुक हटा दिए गए।</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex अब Pebblo के हुक पर भरोसा करता है।</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex इन हुक पर भरोसा करता है और इन्हें चलाता है।</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Codex में भरोसा करें</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex ने Pebblo के हुक को भरोसेमंद के रूप में नहीं दिखाया। Codex को एक बार शुरू करें और "Trust all and continue" चुनें।</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>या Pebblo को अभी भरोसा दर्ज करने दें: यह आपके Codex से हुक के फ़िंगरप्रिंट माँगता है और बैकअप के बाद उन्हें ~/.codex/config.toml में लिखता है।</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Copilot हुक इंस्टॉल हो गए।</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Copilot हुक हटा दिए गए।</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Muse Code हुक इंस्टॉल हो गए।</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Muse Code हुक हटा दिए गए।</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>OpenCode प्लगिन इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>OpenCode प्लगिन हटा दिया गया।</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Amp प्लगिन इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Amp प्लगिन हटा दिया गया।</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Hermes प्लगिन इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Hermes प्लगिन हटा दिया गया।</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>स्टेटस लाइन रिले इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>स्टेटस लाइन रिले हटा दिया गया।</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code अपनी स्टेटस लाइन से आपके प्लान का इस्तेमाल बताता है; Pebblo का रिले इसे आगे भेजता है और आपकी अपनी स्टेटस लाइन भी चलाता रहता है।</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>आइलैंड में Claude प्लान दिखाएँ</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>स्टेटस लाइन रिले इंस्टॉल है</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>स्टेटस लाइन रिले इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>रिले इंस्टॉल करें</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>रिले हटाएँ</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>ग्लोबल शॉर्टकट</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>आइलैंड के अंदर</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>डिफ़ॉल्ट पर रीसेट करें</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>किसी दूसरे प्रोग्राम में इस्तेमाल हो रहा है</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>डुप्लिकेट</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>%@ में इस्तेमाल हो रहा है</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>आइलैंड दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>चैट खोलें</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>लंबित सूचना पर जाएँ</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>टर्मिनल पर जाएँ</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>सामने वाली विंडो अटैच करें</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>अगली पिल</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>पिछली पिल</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>साउंड चालू या बंद</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>मैस्कॉट को डेस्कटॉप पर ले जाएँ और वापस लाएँ</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>वॉर्डरोब</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>पैनोरमा</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>केंद्र</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>अगला या पिछला एजेंट</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>नंबर से एजेंट</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>कार्ड के आइटम में आगे-पीछे जाएँ</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>चुना गया आइटम खोलें</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>बदलाव दिखाएँ</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>नई बातचीत</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>आइलैंड को खुला रखें</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>आइलैंड बंद करें</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>मुख्य पिल</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>डेमो</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>आइलैंड में एक पहले से तय एजेंट सेशन चलाता है।</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>डेमो शुरू करें</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>डेमो रोकें</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>चालू पिल</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>एजेंट</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>इंटीग्रेशन</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>नया टास्क</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>व्यवस्थित करने के लिए नया आइडिया</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>सूची में आगे-पीछे जाएँ</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>टास्क खोलें</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>पूरा करें या फिर से खोलें</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>जारी के रूप में मार्क करें</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>इंतज़ार के रूप में मार्क करें</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>फ़िल्टर: खुले, आज, जारी, इंतज़ार में, बंद, सभी</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>टास्क, एजेंडा, कनेक्शन, मेमोरी</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Claude के साथ आइडिया व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>बंद करें या वापस जाएँ</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>यह सूची टास्क में दिखाएँ</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>API कुंजी  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>भेजने वाले का पता  (you@example.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>इंस्टेंस URL  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API कुंजी</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>टोकन</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>टोकन  (ghp_… या github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>या ‘खाते’ में जाकर ब्राउज़र में अपने खाते को अनुमति दें। GitHub CLI में साइन इन होने पर (gh auth login) टोकन की ज़रूरत नहीं है।</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>सीक्रेट कुंजी  (sk_live_… या sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>API कुंजी  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>अपना वर्कस्पेस चुनें और Notion के आधिकारिक कनेक्शन को अनुमति दें।</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>टोकन  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>API कुंजी  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>निजी ऐप टोकन</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>API कुंजी  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>टोकन  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>सर्विस खाता टोकन  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>ऐक्सेस टोकन  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>आप कहाँ कोड करते हैं</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>चैट के लिए AI</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>सेवाएँ</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 अतिरिक्त मैस्कॉट</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>इंटीग्रेशन</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>एजेंट</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>टास्क</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>मेल</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>म्यूज़िक</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>%1 की-बाइंडिंग</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>%1 पढ़ी नहीं जा सकती — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 मान्य JSON नहीं है — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>प्रीव्यू के बाद %1 बदल गई है। कुछ नहीं लिखा गया — इसकी फिर से समीक्षा करें।</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>%1 का बैकअप नहीं लिया जा सका। कुछ नहीं लिखा गया।</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>%1 लिखी नहीं जा सकी। मूल फ़ाइल वैसी ही है।</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 में एक कुंजी दो बार है — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks" का प्रकार अनपेक्षित है — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>%1 का बैकअप नहीं लिया जा सका: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Python 3 ज़रूरी है, लेकिन %1 मौजूद नहीं है या चलाने लायक नहीं है। यह चलाएँ: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>पिछली स्टेटस लाइन %1 में सहेजी नहीं जा सकी: %2 — Pebblo ने settings.json को नहीं छुआ है।</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks"["%2"] का प्रकार अनपेक्षित है — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>प्रीव्यू के बाद %1 बदल गई है। रीफ़्रेश करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/hooks.json पढ़ी नहीं जा सकती — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex नहीं मिला। Codex को एक बार शुरू करें और "Trust all and continue" चुनें।</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Codex शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex ने अपने हुक नहीं दिखाए। Codex को एक बार शुरू करें और "Trust all and continue" चुनें।</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/config.toml पढ़ी नहीं जा सकती — Pebblo ने इसे नहीं छुआ है।</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>~/.codex/config.toml लिखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>हटाने के लिए Antigravity का कोई हुक नहीं है।</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>हटाने के लिए Copilot का कोई हुक नहीं है।</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 मिटाई नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 को Pebblo ने नहीं बनाया है — इसे मिटाया नहीं जा रहा।</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>हटाने के लिए OpenCode का कोई प्लगिन नहीं है।</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>हटाने के लिए Amp का कोई प्लगिन नहीं है।</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>हटाने के लिए Hermes का कोई प्लगिन नहीं है।</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py को Pebblo ने नहीं बनाया है — इसे मिटाया नहीं जा रहा।</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>GNOME की कीबोर्ड सेटिंग इंस्टॉल नहीं है (gnome-settings-daemon)।</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>GNOME की सेटिंग ने शॉर्टकट "%1" नहीं लिया।</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>GNOME की सेटिंग ने कस्टम शॉर्टकट की सूची नहीं ली।</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>ये शॉर्टकट sway में बाइंड हैं, और हर एक “pebblo --action …” चलाता है। अनबाइंड करने से सिर्फ़ Pebblo की कुंजियाँ हटती हैं।</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>Wayland सेशन में sway किसी प्रोग्राम को अपनी कुंजियाँ नहीं देता। Pebblo ये शॉर्टकट sway में बाइंड कर सकता है (bindsym, sway के रीलोड होने पर फिर से भेजे जाते हैं), और हर एक “pebblo --action …” चलाता है। आपकी कॉन्फ़िग फ़ाइल नहीं बदलती; इन्हीं कुंजियों पर आपकी अपनी बाइंडिंग sway के रीलोड होने तक बदली रहती है।</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>ये शॉर्टकट %1 के कस्टम कीबोर्ड शॉर्टकट में “Pebblo: …” नाम से हैं, और हर एक “pebblo --action …” चलाता है। इन्हें हटाने से सिर्फ़ Pebblo के शॉर्टकट हटते हैं।</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>Wayland सेशन में %1 किसी प्रोग्राम को अपनी कुंजियाँ नहीं देता। Pebblo ये शॉर्टकट %1 के कस्टम कीबोर्ड शॉर्टकट में जोड़ सकता है (सेटिंग, कीबोर्ड), और हर एक “pebblo --action …” चलाता है। आपके अपने कस्टम शॉर्टकट वैसे ही रहते हैं।</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>sway से अनबाइंड करें</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>sway में बाइंड करें</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>%1 के शॉर्टकट से हटाएँ</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>%1 के शॉर्टकट में जोड़ें</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>इस डेस्कटॉप में ऐसी कोई की-बाइंडिंग नहीं है जिसमें Pebblo जोड़ सके।</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>साउंड</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>खाते</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>सूचना का ऐनिमेशन आज़माएँ</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग…</translation>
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
        <translation>कुछ नहीं चल रहा</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Spotify खोलें</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Spotify पाएँ</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Pebblo को Spotify कंट्रोल करने की अनुमति दें</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — Spotify खोलें</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>विज्ञापन</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>शफ़ल चालू</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>शफ़ल बंद</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>पॉज़ करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>रिपीट चालू</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>रिपीट बंद</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>डेमो मोड</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Pebblo खोलें</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>साप्ताहिक सारांश</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>डेमो रोकें</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>पार्टी टोपी</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>ऊनी टोपी</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>मुकुट</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>धूप का चश्मा</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>गोल चश्मा</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>रिबन</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>मफ़लर</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>चुड़ैल की टोपी</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>कद्दू</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>सांता टोपी</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>खरगोश के कान</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>शैतान के सींग</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>बिल्ली के कान</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>वैम्पायर</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>फ़्रैंकनस्टाइन के बोल्ट</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>एल्फ़ टोपी</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>कैप</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>हेडफ़ोन</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>शेफ़ की टोपी</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>काउबॉय टोपी</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>फूलों का ताज</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>बो टाई</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>डायनो</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>भालू</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>मेंढक</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>शार्क</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>मुर्गी</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>सुशी</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>अंतरिक्ष यात्री</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>शूरवीर</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>ड्रैगन</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>मधुमक्खी</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>पांडा</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>गाय</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>समुद्री डाकू</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>निंजा</translation>
    </message>
    <message>
        <source>Gamer</source>
        <translation>गेमर</translation>
    </message>
    <message>
        <source>Gato</source>
        <translation>बिल्ली</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>कुत्ता</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>ऐक्सोलॉटल</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>जादूगर</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>क्रिसमस</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>जासूस</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>पायलट</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>काउबॉय</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>एलियन</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>अपने-आप (मौसम)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>अपने-आप · मौसम के हिसाब से (अभी: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>अपने-आप · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>कपड़े पहनाएँ: </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(कोई फ़ोल्डर नहीं)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Pebblo की फ़ाइलें नहीं मिल रहीं</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Pebblo खोलें</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Pebblo छिपाएँ</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Pebblo से बाहर निकलें</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Pebblo की सेवा अभी शुरू नहीं हुई है।</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>कनेक्शन की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>वर्कस्पेस %1 में नहीं है: इसके लिए Pebblo के कोड का workspace फ़ोल्डर चाहिए, जिसके पेज dist/ (dist/index.html) में हों। PEBBLO_WORKSPACE_ROOT से कोई दूसरा फ़ोल्डर बताएँ।</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>वर्कस्पेस के लिए ज़रूरी Node.js इंस्टॉल नहीं है: Debian का nodejs पैकेज इंस्टॉल करें (script/bootstrap इसे इंस्टॉल करता है)।</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Node.js शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>सेवा को टोकन नहीं दिया जा सका।</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>लोकल सेवा अचानक रुक गई।</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>लोकल सेवा बंद हो गई (स्टेटस %1)।</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>वर्कस्पेस उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>लोकल सेवा रुक गई; यह फिर से शुरू हो रही है।</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>लोकल सेवा के पोर्ट %1 पर कोई दूसरा प्रोग्राम सुन रहा है।</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>लोकल सेवा जवाब नहीं दे रही।</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>सेवा का पता मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>इमेज चुनें</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>सेवा बंद नहीं हो रही। Pebblo से बाहर निकलें और इसे फिर से खोलें।</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>यह Pebblo वर्कस्पेस के बिना बनाया गया है।</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>चला रहा है</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>पढ़ रहा है</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>लिख रहा है</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>बदल रहा है</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>खोज रहा है</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>वेब पर खोज रहा है</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>डाउनलोड कर रहा है</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>टास्क</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>एजेंट</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>सूची बना रहा है</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>नोटबुक</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>टेस्ट कर रहा है</translation>
    </message>
</context>
</TS>
