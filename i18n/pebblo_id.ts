<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>BackChevron</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>CollapseIslandButton</name>
    <message>
        <source>Hacer pequeño</source>
        <translation>Perkecil</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option '%1' needs a value</source>
        <translation>opsi '%1' memerlukan nilai</translation>
    </message>
    <message>
        <source>unknown action '%1'; the actions are: %2</source>
        <translation>tindakan '%1' tidak dikenal; tindakan yang ada: %2</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>opsi '%1' tidak dikenal</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argumen '%1' tidak terduga</translation>
    </message>
    <message>
        <source>option '--action' goes alone</source>
        <translation>opsi '--action' harus dipakai sendiri</translation>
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
        <translation>Penggunaan: pebblo [--settings]
            pebblo --workspace [--root &lt;folder&gt;] [--node &lt;program&gt;]
            pebblo --action &lt;nama&gt;

Menjalankan Pebblo, pulau di bagian atas layar untuk agen AI pemrograman Anda.
Jika Pebblo sudah berjalan, membuka pulaunya.

Opsi:
  --settings         membuka jendela pengaturan (milik Pebblo yang berjalan,
                     jika ada)
  --workspace        membuka ruang kerja web tersendiri, di tepi layar,
                     tanpa pulau
  --root &lt;folder&gt;    folder proyek ruang kerja (menyiratkan --workspace)
  --node &lt;program&gt;   program node yang menjalankan server ruang kerja
                     (menyiratkan --workspace)
  --action &lt;nama&gt;    meminta Pebblo yang berjalan melakukan tindakan pintasan
                     global itu (dipakai oleh pintasan papan ketik desktop);
                     namanya:
</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and exit
  --version          show the version and exit
</source>
        <translation>  -h, --help         menampilkan bantuan ini lalu keluar
  --version          menampilkan versi lalu keluar
</translation>
    </message>
    <message>
        <source>Pebblo is not running.</source>
        <translation>Pebblo tidak berjalan.</translation>
    </message>
    <message>
        <source>there is no session bus, so the running Pebblo cannot be asked.</source>
        <translation>tidak ada bus sesi, jadi Pebblo yang berjalan tidak dapat ditanyai.</translation>
    </message>
    <message>
        <source>Pebblo is not running on this session bus.</source>
        <translation>Pebblo tidak berjalan di bus sesi ini.</translation>
    </message>
    <message>
        <source>the running Pebblo does not know the action '%1'.</source>
        <translation>Pebblo yang berjalan tidak mengenal tindakan '%1'.</translation>
    </message>
    <message>
        <source>the running Pebblo did not answer (%1).</source>
        <translation>Pebblo yang berjalan tidak menjawab (%1).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display: this Wayland session has no XWayland (DISPLAY is not set).</source>
        <translation>Pebblo memerlukan tampilan X11: sesi Wayland ini tidak memiliki XWayland (DISPLAY tidak diatur).</translation>
    </message>
    <message>
        <source>Pebblo needs an X11 display, and DISPLAY is not set.</source>
        <translation>Pebblo memerlukan tampilan X11, dan DISPLAY tidak diatur.</translation>
    </message>
    <message>
        <source>Pebblo cannot open the X11 display &quot;%1&quot;.</source>
        <translation>Pebblo tidak dapat membuka tampilan X11 &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>HideIslandButton</name>
    <message>
        <source>Ocultar del todo (vuelve desde el icono de la barra de menús)</source>
        <translation>Sembunyikan sepenuhnya (munculkan lagi dari ikon baki)</translation>
    </message>
    <message>
        <source>Ocultar del todo</source>
        <translation>Sembunyikan sepenuhnya</translation>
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
        <translation>Buka Akun</translation>
    </message>
    <message>
        <source>needs permission</source>
        <translation>butuh izin</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>Cal.com</source>
        <translation>Cal.com</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>No calls scheduled</source>
        <translation>Tidak ada panggilan terjadwal</translation>
    </message>
    <message>
        <source>Ask a question</source>
        <translation>Ajukan pertanyaan</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Kirim lewat email</translation>
    </message>
    <message>
        <source>Too many hits at once.</source>
        <translation>Terlalu banyak ketukan sekaligus.</translation>
    </message>
    <message>
        <source>Give me a sec — back to work in three seconds.</source>
        <translation>Sebentar — kembali bekerja dalam tiga detik.</translation>
    </message>
    <message>
        <source>Dictation language</source>
        <translation>Bahasa dikte</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Bahasa lain</translation>
    </message>
    <message>
        <source>Diff too large</source>
        <translation>Perubahan terlalu besar</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Tidak ada perubahan</translation>
    </message>
    <message>
        <source>Nothing running right now.</source>
        <translation>Tidak ada yang berjalan saat ini.</translation>
    </message>
    <message>
        <source>Drop a file or window, or ask me anything.</source>
        <translation>Jatuhkan berkas atau jendela, atau tanyakan apa saja.</translation>
    </message>
    <message>
        <source>Ask Claude</source>
        <translation>Tanya Claude</translation>
    </message>
    <message>
        <source>stopped on an error</source>
        <translation>berhenti karena kesalahan</translation>
    </message>
    <message>
        <source>Turn stopped.</source>
        <translation>Giliran dihentikan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claude Code finished</source>
        <translation>Claude Code selesai</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Tidak ada apa-apa di sini</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Memuat…</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjek</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Email baru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Kepada</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nama@contoh.com</translation>
    </message>
    <message>
        <source>Claude Code is asking</source>
        <translation>Claude Code bertanya</translation>
    </message>
    <message>
        <source>Reply in terminal</source>
        <translation>Balas di terminal</translation>
    </message>
    <message>
        <source>Your answer…</source>
        <translation>Jawaban Anda…</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Lainnya…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Abrir Tasks</source>
        <translation>Buka Tugas</translation>
    </message>
    <message>
        <source>Cerrar panel lateral</source>
        <translation>Tutup panel samping</translation>
    </message>
    <message>
        <source>What do you want to do with it?</source>
        <translation>Apa yang ingin Anda lakukan dengannya?</translation>
    </message>
    <message>
        <source>Session finished</source>
        <translation>Sesi selesai</translation>
    </message>
    <message>
        <source>Open Claude</source>
        <translation>Buka Claude</translation>
    </message>
    <message>
        <source>Open terminal</source>
        <translation>Buka terminal</translation>
    </message>
    <message>
        <source>The agent's turn stopped on an error.</source>
        <translation>Giliran agen berhenti karena kesalahan.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contributions</source>
        <translation>
            <numerusform>%Ln kontribusi</numerusform>
        </translation>
    </message>
    <message>
        <source>No contributions</source>
        <translation>Tidak ada kontribusi</translation>
    </message>
    <message>
        <source>★ %1</source>
        <translation>★ %1</translation>
    </message>
    <message>
        <source>My PRs</source>
        <translation>PR Saya</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Untuk ditinjau</translation>
    </message>
    <message>
        <source>%1#%2</source>
        <translation>%1#%2</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draf</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln items</source>
        <translation>
            <numerusform>%1 · %Ln item</numerusform>
        </translation>
    </message>
    <message>
        <source>all green</source>
        <translation>semua hijau</translation>
    </message>
    <message>
        <source>no repos</source>
        <translation>tidak ada repo</translation>
    </message>
    <message>
        <source>Default branch CI</source>
        <translation>CI cabang bawaan</translation>
    </message>
    <message>
        <source>Total stars</source>
        <translation>Total bintang</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositori</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrasi</translation>
    </message>
    <message>
        <source>This card is not available in this version yet.</source>
        <translation>Kartu ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Acceso web</source>
        <translation>Akses web</translation>
    </message>
    <message>
        <source>Playing · %@</source>
        <translation>Memutar · %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Tidak memutar</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Segera hadir</translation>
    </message>
    <message>
        <source>Hooks installed</source>
        <translation>Hook terpasang</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hook belum terpasang</translation>
    </message>
    <message>
        <source>Ready · no setup needed</source>
        <translation>Siap · tanpa pengaturan</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak terhubung</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Kunci belum dikonfigurasi</translation>
    </message>
    <message>
        <source>Connected · last run succeeded</source>
        <translation>Terhubung · proses terakhir berhasil</translation>
    </message>
    <message>
        <source>Connected · last run failed</source>
        <translation>Terhubung · proses terakhir gagal</translation>
    </message>
    <message>
        <source>Connected · loading…</source>
        <translation>Terhubung · memuat…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Rekam layar</translation>
    </message>
    <message>
        <source>Ver vídeo</source>
        <translation>Tonton video</translation>
    </message>
    <message>
        <source>Open Visual Studio Code</source>
        <translation>Buka Visual Studio Code</translation>
    </message>
    <message>
        <source>Open Cursor</source>
        <translation>Buka Cursor</translation>
    </message>
    <message>
        <source>Open Codex</source>
        <translation>Buka Codex</translation>
    </message>
    <message>
        <source>Chat with %@</source>
        <translation>Mengobrol dengan %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message>
        <source>Conecta tu espacio y busca páginas desde Cuentas.</source>
        <translation>Hubungkan ruang kerja Anda dan cari halaman dari Akun.</translation>
    </message>
    <message>
        <source>Accede mediante tu cuenta desde Cuentas.</source>
        <translation>Masuk dengan akun Anda dari Akun.</translation>
    </message>
    <message>
        <source>Deployments</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Alur kerja</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>baru saja</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tugas</translation>
    </message>
    <message>
        <source>Sending mail from the island is not available yet.</source>
        <translation>Mengirim email dari pulau belum tersedia.</translation>
    </message>
    <message>
        <source>The chat page is not available yet.</source>
        <translation>Halaman obrolan belum tersedia.</translation>
    </message>
    <message>
        <source>The web workspace is not available yet.</source>
        <translation>Ruang kerja web belum tersedia.</translation>
    </message>
    <message>
        <source>Island settings are not available yet: use the settings window.</source>
        <translation>Pengaturan pulau belum tersedia: gunakan jendela pengaturan.</translation>
    </message>
    <message>
        <source>The wardrobe is not available yet.</source>
        <translation>Lemari pakaian belum tersedia.</translation>
    </message>
    <message>
        <source>The weekly recap is not available yet.</source>
        <translation>Rekap mingguan belum tersedia.</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 jam</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Drop your files here</source>
        <translation>Jatuhkan berkas Anda di sini</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>mail.with %@</source>
        <translation>dengan %@</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Mengirim…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Missing recipient.</source>
        <translation>Penerima belum diisi.</translation>
    </message>
    <message>
        <source>Opciones…</source>
        <translation>Opsi…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Vencida</source>
        <translation>Terlambat</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Mañana</source>
        <translation>Besok</translation>
    </message>
    <message>
        <source>En curso</source>
        <translation>Dikerjakan</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Menunggu</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Terblokir</translation>
    </message>
    <message>
        <source>En revisión</source>
        <translation>Ditinjau</translation>
    </message>
    <message>
        <source>Te toca</source>
        <translation>Giliran Anda</translation>
    </message>
    <message>
        <source>Auto-close · %1s</source>
        <translation>Tutup otomatis · %1s</translation>
    </message>
    <message>
        <source>GNOME no deja traer el terminal al frente; ábrelo tú.</source>
        <translation>GNOME tidak mengizinkan Pebblo membawa terminal ke depan; bukalah sendiri.</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Terhubung · %1</translation>
    </message>
    <message>
        <source>Key configured · %1</source>
        <translation>Kunci dikonfigurasi · %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln abiertas</source>
        <translation>
            <numerusform>%Ln terbuka</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 hoy</source>
        <translation>%1 · %2 hari ini</translation>
    </message>
    <message>
        <source>No se puede leer la lista de tareas (state.json).</source>
        <translation>Daftar tugas tidak dapat dibaca (state.json).</translation>
    </message>
    <message>
        <source>Sin tareas abiertas</source>
        <translation>Tidak ada tugas terbuka</translation>
    </message>
    <message>
        <source>GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar ninguna.</source>
        <translation>GNOME tidak mengizinkan Pebblo mengetahui jendela apa yang ada di bawah Nubbo, jadi Nubbo tetap di desktop tanpa melampirkan jendela apa pun.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 sudah siap.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 tidak dapat disalin.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Mengunggah %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ask a question about it</source>
        <translation>Ajukan pertanyaan tentangnya</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>%1 tidak dapat disalin</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 sudah siap</translation>
    </message>
</context>
<context>
    <name>IslandHeader</name>
    <message>
        <source>Inicio</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Unggah</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Bisukan</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Bunyikan</translation>
    </message>
</context>
<context>
    <name>IslandMoveGrip</name>
    <message>
        <source>Mover la isla</source>
        <translation>Pindahkan pulau</translation>
    </message>
    <message>
        <source>Arrastra para mover la isla</source>
        <translation>Seret untuk memindahkan pulau</translation>
    </message>
</context>
<context>
    <name>MailTickerCardModel</name>
    <message>
        <source>no se pudo leer</source>
        <translation>tidak dapat dibaca</translation>
    </message>
    <message>
        <source>sin correo nuevo</source>
        <translation>tidak ada email baru</translation>
    </message>
    <message>
        <source>1 sin leer</source>
        <translation>1 belum dibaca</translation>
    </message>
    <message>
        <source>%1 sin leer</source>
        <translation>%1 belum dibaca</translation>
    </message>
    <message>
        <source>Sin cuentas de Google conectadas</source>
        <translation>Tidak ada akun Google yang terhubung</translation>
    </message>
    <message>
        <source>Sin correo nuevo</source>
        <translation>Tidak ada email baru</translation>
    </message>
</context>
<context>
    <name>MicLevelBars</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Level mikrofon</translation>
    </message>
</context>
<context>
    <name>MonitorChooserView</name>
    <message>
        <source>Elige la pantalla que quieres grabar</source>
        <translation>Pilih layar yang akan direkam</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>MusicCardView</name>
    <message>
        <source>Allow Pebblo to control Music</source>
        <translation>Izinkan Pebblo mengendalikan musik</translation>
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
        <translation>Paket Codex</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>plan.card.title</source>
        <translation>Paket Claude</translation>
    </message>
    <message>
        <source>plan.waiting</source>
        <translation>Menunggu pembacaan pertama</translation>
    </message>
    <message>
        <source>plan.just-now</source>
        <translation>baru saja</translation>
    </message>
    <message>
        <source>plan.mins-ago %1</source>
        <translation>%1 mnt lalu</translation>
    </message>
    <message>
        <source>plan.hours-ago %1</source>
        <translation>%1 jam lalu</translation>
    </message>
    <message>
        <source>plan.5hours</source>
        <translation>5 jam</translation>
    </message>
    <message>
        <source>plan.week</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>plan.resetting</source>
        <translation>mengatur ulang</translation>
    </message>
    <message>
        <source>plan.reset-in-m %1</source>
        <translation>dalam %1 mnt</translation>
    </message>
    <message>
        <source>plan.reset-in-hm %1 %2</source>
        <translation>dalam %1 jam %2 mnt</translation>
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
        <translation>Minggu Anda bersama agen</translation>
    </message>
    <message>
        <source>recap.no-activity</source>
        <translation>Tidak ada aktivitas agen minggu lalu</translation>
    </message>
    <message>
        <source>recap.coding</source>
        <translation>memprogram</translation>
    </message>
    <message numerus="yes">
        <source>recap.sessions</source>
        <translation>
            <numerusform>sesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>recap.files</source>
        <translation>
            <numerusform>file</numerusform>
        </translation>
    </message>
    <message>
        <source>recap.commands</source>
        <translation>perintah</translation>
    </message>
    <message>
        <source>recap.share-image</source>
        <translation>Bagikan gambar</translation>
    </message>
    <message>
        <source>recap.image.time-coding</source>
        <translation>WAKTU MEMPROGRAM DENGAN AGEN</translation>
    </message>
    <message>
        <source>recap.image.sessions</source>
        <translation>SESI</translation>
    </message>
    <message>
        <source>recap.image.files</source>
        <translation>BERKAS</translation>
    </message>
    <message>
        <source>recap.image.commands</source>
        <translation>PERINTAH</translation>
    </message>
    <message>
        <source>recap.image.top-agent</source>
        <translation>Agen teratas</translation>
    </message>
    <message>
        <source>recap.image.top-project</source>
        <translation>Proyek teratas</translation>
    </message>
    <message>
        <source>recap.image.busiest-day</source>
        <translation>Hari tersibuk</translation>
    </message>
    <message>
        <source>recap.image.longest-session</source>
        <translation>Sesi terlama</translation>
    </message>
    <message>
        <source>recap.image.approved</source>
        <translation>Disetujui</translation>
    </message>
    <message>
        <source>recap.image.denied</source>
        <translation>Ditolak</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Simpan…</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Tersalin!</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Salin gambar</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Bagikan…</translation>
    </message>
    <message>
        <source>recap.lines</source>
        <translation>baris</translation>
    </message>
    <message numerus="yes">
        <source>recap.questions</source>
        <translation>
            <numerusform>pertanyaan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecorderCardView</name>
    <message>
        <source>Detener</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Buka</translation>
    </message>
</context>
<context>
    <name>RecorderOptionsView</name>
    <message>
        <source>Grabar</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Elige la pantalla en el selector al pulsar Grabar.</source>
        <translation>Pilih layar di pemilih saat Anda menekan Rekam.</translation>
    </message>
    <message>
        <source>Micrófono</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Cámara en una esquina</source>
        <translation>Kamera di sudut</translation>
    </message>
    <message>
        <source>La cámara se incluirá en el vídeo. Se guarda en la carpeta Vídeos/Pebblo.</source>
        <translation>Kamera akan disertakan dalam video. Video disimpan di folder Video/Pebblo.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No se puede abrir el selector de pantalla.</source>
        <translation>Pemilih layar tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>No hay una cámara disponible.</source>
        <translation>Tidak ada kamera yang tersedia.</translation>
    </message>
    <message>
        <source>La cámara no ha podido iniciarse.</source>
        <translation>Kamera tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>Detener y guardar grabación</source>
        <translation>Hentikan dan simpan rekaman</translation>
    </message>
    <message>
        <source>Pebblo está grabando la pantalla</source>
        <translation>Pebblo sedang merekam layar</translation>
    </message>
    <message>
        <source>Pantalla y voz · guardado local</source>
        <translation>Layar dan suara · disimpan secara lokal</translation>
    </message>
    <message>
        <source>La operación se ha cancelado.</source>
        <translation>Operasi dibatalkan.</translation>
    </message>
    <message>
        <source>Preparando grabación…</source>
        <translation>Menyiapkan rekaman…</translation>
    </message>
    <message>
        <source>No hay forma de grabar la pantalla en este sistema.</source>
        <translation>Tidak ada cara untuk merekam layar di sistem ini.</translation>
    </message>
    <message>
        <source>Grabación cancelada</source>
        <translation>Rekaman dibatalkan</translation>
    </message>
    <message>
        <source>Permite el micrófono en Ajustes del Sistema o desactiva Voz.</source>
        <translation>Izinkan mikrofon di pengaturan privasi sistem atau matikan Suara.</translation>
    </message>
    <message>
        <source>Permite la cámara en Ajustes del Sistema o desactiva Cámara.</source>
        <translation>Izinkan kamera di pengaturan privasi sistem atau matikan Kamera.</translation>
    </message>
    <message>
        <source>Iniciando grabación…</source>
        <translation>Memulai rekaman…</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>berkas dengan nama itu sudah ada</translation>
    </message>
    <message>
        <source> Archivo parcial: </source>
        <translation> Berkas parsial: </translation>
    </message>
    <message>
        <source>Grabación interrumpida</source>
        <translation>Rekaman terputus</translation>
    </message>
    <message>
        <source>Guardando grabación…</source>
        <translation>Menyimpan rekaman…</translation>
    </message>
    <message>
        <source>No se ha confirmado el guardado.</source>
        <translation>Penyimpanan tidak dikonfirmasi.</translation>
    </message>
    <message>
        <source>Grabando pantalla y voz</source>
        <translation>Merekam layar dan suara</translation>
    </message>
    <message>
        <source>Grabando pantalla</source>
        <translation>Merekam layar</translation>
    </message>
    <message>
        <source>El archivo de destino cambió durante la grabación; no se ha reemplazado.</source>
        <translation>Berkas tujuan berubah selama perekaman; berkas itu tidak diganti.</translation>
    </message>
    <message>
        <source>Grabación guardada</source>
        <translation>Rekaman disimpan</translation>
    </message>
    <message>
        <source>No se pudo guardar: </source>
        <translation>Tidak dapat menyimpan: </translation>
    </message>
    <message>
        <source>. Archivo recuperable: </source>
        <translation>. Berkas yang dapat dipulihkan: </translation>
    </message>
    <message>
        <source>La grabación anterior se interrumpió. Se ha guardado en: </source>
        <translation>Rekaman sebelumnya terputus. Rekaman disimpan di: </translation>
    </message>
    <message>
        <source>Las grabaciones anteriores se interrumpieron. Se han guardado en: </source>
        <translation>Rekaman-rekaman sebelumnya terputus. Semuanya disimpan di: </translation>
    </message>
    <message>
        <source>No se ha podido dar nombre a una grabación interrumpida. Archivo recuperable: </source>
        <translation>Rekaman yang terputus tidak dapat diberi nama. Berkas yang dapat dipulihkan: </translation>
    </message>
    <message>
        <source>Grabación recuperada</source>
        <translation>Rekaman dipulihkan</translation>
    </message>
    <message>
        <source>Preparación cancelada al cerrar la aplicación.</source>
        <translation>Persiapan dibatalkan saat aplikasi ditutup.</translation>
    </message>
    <message>
        <source>Grabación cancelada al cerrar la aplicación.</source>
        <translation>Rekaman dibatalkan saat aplikasi ditutup.</translation>
    </message>
    <message>
        <source>No se puede iniciar PipeWire.</source>
        <translation>PipeWire tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>No se puede conectar con PipeWire para recibir la pantalla.</source>
        <translation>Pebblo tidak dapat terhubung ke PipeWire untuk menerima layar.</translation>
    </message>
    <message>
        <source>No se puede recibir la pantalla compartida (PipeWire: %1).</source>
        <translation>Layar yang dibagikan tidak dapat diterima (PipeWire: %1).</translation>
    </message>
    <message>
        <source>Se ha dejado de compartir la pantalla antes de empezar a grabar.</source>
        <translation>Layar berhenti dibagikan sebelum perekaman dimulai.</translation>
    </message>
    <message>
        <source>El escritorio no ha enviado ninguna imagen de la pantalla.</source>
        <translation>Desktop tidak mengirim gambar layar apa pun.</translation>
    </message>
    <message>
        <source>Se ha perdido la pantalla compartida: %1</source>
        <translation>Layar yang dibagikan terputus: %1</translation>
    </message>
    <message>
        <source>No hay bus de sesión: no se puede pedir la pantalla al escritorio.</source>
        <translation>Tidak ada bus sesi: layar tidak dapat diminta dari desktop.</translation>
    </message>
    <message>
        <source>Has cancelado la grabación en el diálogo del escritorio.</source>
        <translation>Anda membatalkan perekaman di dialog desktop.</translation>
    </message>
    <message>
        <source>El escritorio no ha dado acceso a la pantalla.</source>
        <translation>Desktop tidak memberi akses ke layar.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no ha abierto una sesión.</source>
        <translation>Portal tangkapan layar tidak membuka sesi.</translation>
    </message>
    <message>
        <source>El escritorio no ha compartido ninguna pantalla.</source>
        <translation>Desktop tidak membagikan layar apa pun.</translation>
    </message>
    <message>
        <source>El escritorio ha cerrado la sesión de captura.</source>
        <translation>Desktop menutup sesi tangkapan.</translation>
    </message>
    <message>
        <source>El portal no ha dado acceso a PipeWire.</source>
        <translation>Portal tidak memberi akses ke PipeWire.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece la grabación de pantalla por el portal (xdg-desktop-portal con ScreenCast).</source>
        <translation>Desktop ini tidak menyediakan perekaman layar melalui portal (xdg-desktop-portal dengan ScreenCast).</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla no responde.</source>
        <translation>Portal tangkapan layar tidak merespons.</translation>
    </message>
    <message>
        <source>El portal de captura de pantalla ha fallado: %1</source>
        <translation>Portal tangkapan layar gagal: %1</translation>
    </message>
    <message>
        <source>La captura ya está en marcha.</source>
        <translation>Tangkapan sudah berjalan.</translation>
    </message>
    <message>
        <source>Grabación cancelada antes de empezar.</source>
        <translation>Rekaman dibatalkan sebelum dimulai.</translation>
    </message>
    <message>
        <source>La pantalla que elijas en el escritorio</source>
        <translation>Layar yang Anda pilih di dialog desktop</translation>
    </message>
    <message>
        <source>Grabar pantalla</source>
        <translation>Rekam layar</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Rekaman</translation>
    </message>
    <message>
        <source>Opciones de grabación</source>
        <translation>Opsi rekaman</translation>
    </message>
</context>
<context>
    <name>RecordingPreviewView</name>
    <message>
        <source>Nivel del micrófono</source>
        <translation>Level mikrofon</translation>
    </message>
    <message>
        <source>Sin micrófono</source>
        <translation>Tanpa mikrofon</translation>
    </message>
    <message>
        <source>Guardando…</source>
        <translation>Menyimpan…</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Detener y guardar la grabación</source>
        <translation>Hentikan dan simpan rekaman</translation>
    </message>
</context>
<context>
    <name>SearchingView</name>
    <message>
        <source>Searching…</source>
        <translation>Mencari…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cuenta Pebblo</source>
        <translation>Akun Pebblo</translation>
    </message>
    <message>
        <source>Inicia sesión para tener las mismas tareas en este equipo y en tus otros equipos (Windows incluido). Pebblo no la pide al arrancar.</source>
        <translation>Masuk agar tugas yang sama ada di komputer ini dan di komputer Anda yang lain (termasuk Windows). Pebblo tidak memintanya saat mulai.</translation>
    </message>
    <message>
        <source>Sincronizar ahora</source>
        <translation>Sinkronkan sekarang</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Ocultar contraseña</source>
        <translation>Sembunyikan kata sandi</translation>
    </message>
    <message>
        <source>Mostrar contraseña</source>
        <translation>Tampilkan kata sandi</translation>
    </message>
    <message>
        <source>Crear una cuenta nueva</source>
        <translation>Buat akun baru</translation>
    </message>
    <message>
        <source>Código de invitación</source>
        <translation>Kode undangan</translation>
    </message>
    <message>
        <source>Crear cuenta e iniciar sesión</source>
        <translation>Buat akun dan masuk</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Choose the tools you use. Pebblo only shows what you declare here.</source>
        <translation>Pilih alat yang Anda gunakan. Pebblo hanya menampilkan apa yang Anda nyatakan di sini.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Utama</translation>
    </message>
    <message>
        <source>Answer questions and permissions from terminal sessions in the notch</source>
        <translation>Jawab pertanyaan dan izin dari sesi terminal di pulau</translation>
    </message>
    <message>
        <source>Requires a newer version of Hermes — run: hermes update</source>
        <translation>Memerlukan versi Hermes yang lebih baru — jalankan: hermes update</translation>
    </message>
    <message>
        <source>Shows your Codex plan usage (weekly limit and free resets left) in the notch header. Pebblo asks the Codex CLI (codex app-server) when the pill shows; nothing is installed. Codex must be signed in with ChatGPT.</source>
        <translation>Menampilkan penggunaan paket Codex Anda (batas mingguan dan sisa reset gratis) di bagian atas pulau. Pebblo bertanya ke Codex CLI (codex app-server) saat pil tampil; tidak ada yang dipasang. Codex harus masuk dengan ChatGPT.</translation>
    </message>
    <message>
        <source>Show Codex plan in the notch</source>
        <translation>Tampilkan paket Codex di pulau</translation>
    </message>
    <message>
        <source>Claude y Codex</source>
        <translation>Claude dan Codex</translation>
    </message>
    <message>
        <source>Usa tus cuentas de Claude y Codex con su suscripción desde Sesiones.</source>
        <translation>Gunakan akun Claude dan Codex Anda beserta langganannya dari Sesi.</translation>
    </message>
    <message>
        <source>Abrir cuentas</source>
        <translation>Buka akun</translation>
    </message>
    <message>
        <source>Local model servers</source>
        <translation>Server model lokal</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Chat model</source>
        <translation>Model obrolan</translation>
    </message>
    <message>
        <source>Provider keys</source>
        <translation>Kunci penyedia</translation>
    </message>
    <message>
        <source>Anthropic API key  (sk-ant-…)</source>
        <translation>Kunci API Anthropic  (sk-ant-…)</translation>
    </message>
    <message>
        <source>Google AI API key  (AIza…)</source>
        <translation>Kunci API Google AI  (AIza…)</translation>
    </message>
    <message>
        <source>OpenAI API key  (sk-…)</source>
        <translation>Kunci API OpenAI  (sk-…)</translation>
    </message>
    <message>
        <source>Anthropic model, e.g. claude-sonnet-4-6</source>
        <translation>Model Anthropic, mis. claude-sonnet-4-6</translation>
    </message>
    <message>
        <source>Use model</source>
        <translation>Gunakan model</translation>
    </message>
    <message>
        <source>Claude sin Pro ni Max (clave API)</source>
        <translation>Claude tanpa Pro atau Max (kunci API)</translation>
    </message>
    <message>
        <source>«Conectar» de Claude Code exige un plan Pro o Max. Sin él, pega una clave de console.anthropic.com: se paga por uso y Pebblo muestra el coste antes de Organizar. Nunca se usa sin guardarla aquí.</source>
        <translation>“Hubungkan” di Claude Code memerlukan paket Pro atau Max. Tanpa itu, tempel kunci dari console.anthropic.com: dibayar per penggunaan dan Pebblo menampilkan biayanya sebelum Atur. Kunci tidak pernah dipakai kecuali Anda menyimpannya di sini.</translation>
    </message>
    <message>
        <source>Clave guardada (%1).</source>
        <translation>Kunci disimpan (%1).</translation>
    </message>
    <message>
        <source>sk-ant-…</source>
        <translation>sk-ant-…</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Simpan model</translation>
    </message>
    <message>
        <source>Guardar y comprobar</source>
        <translation>Simpan dan periksa</translation>
    </message>
    <message>
        <source>Quitar clave</source>
        <translation>Hapus kunci</translation>
    </message>
    <message>
        <source>Google y Gmail</source>
        <translation>Google dan Gmail</translation>
    </message>
    <message>
        <source>Cualquier cuenta de Google (Gmail o de empresa), y varias a la vez. Nubbo avisa del correo nuevo: sólo remitente y asunto, nunca el contenido.</source>
        <translation>Akun Google apa pun (Gmail atau kantor), dan beberapa sekaligus. Nubbo memberi tahu email baru: hanya pengirim dan subjek, tidak pernah isinya.</translation>
    </message>
    <message>
        <source>Conectar con Google…</source>
        <translation>Hubungkan dengan Google…</translation>
    </message>
    <message>
        <source>Añadir otra cuenta de Google…</source>
        <translation>Tambah akun Google lain…</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>Cada aplicación tiene su muñeco. Elige hasta ocho en Pestañas activas.</source>
        <translation>Setiap aplikasi punya maskotnya sendiri. Pilih hingga delapan di Pil aktif.</translation>
    </message>
    <message>
        <source>Animaciones del personaje</source>
        <translation>Animasi karakter</translation>
    </message>
    <message>
        <source>Reducir movimiento está activado en macOS. El personaje se muestra quieto.</source>
        <translation>Kurangi gerakan aktif di pengaturan desktop Anda. Karakter tetap diam.</translation>
    </message>
    <message>
        <source>Desactiva las animaciones para mantener el personaje visible y quieto.</source>
        <translation>Matikan animasi agar karakter tetap terlihat dan diam.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Aktifkan suara</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open sounds folder</source>
        <translation>Buka folder suara</translation>
    </message>
    <message>
        <source>Reload sounds</source>
        <translation>Muat ulang suara</translation>
    </message>
    <message numerus="yes">
        <source>%n custom</source>
        <translation>
            <numerusform>%n kustom</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop a file named like one of Nubbo's sounds (finish.wav, approval.mp3, greet.m4a…) in the sounds folder to replace it, then Reload.</source>
        <translation>Taruh berkas yang bernama sama dengan salah satu suara Nubbo (finish.wav, approval.mp3, greet.m4a…) di folder suara untuk menggantinya, lalu klik Muat ulang.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Perilaku</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Buka saat kursor di atasnya</translation>
    </message>
    <message>
        <source>Hovering the island opens it; it folds again shortly after the pointer leaves. Click inside to keep it open.</source>
        <translation>Mengarahkan kursor ke pulau akan membukanya; pulau terlipat lagi sesaat setelah kursor pergi. Klik di dalamnya agar tetap terbuka.</translation>
    </message>
    <message>
        <source>Close after</source>
        <translation>Tutup setelah</translation>
    </message>
    <message>
        <source>s inactive</source>
        <translation>dtk tidak aktif</translation>
    </message>
    <message>
        <source>Hide after</source>
        <translation>Sembunyikan setelah</translation>
    </message>
    <message>
        <source>min without movement</source>
        <translation>mnt tanpa gerakan</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Show Nubbo on</source>
        <translation>Tampilkan Nubbo di</translation>
    </message>
    <message>
        <source>On a screen without a notch, Nubbo sits in a small bar at the top. Follow the mouse moves it to your cursor's screen while it is closed.</source>
        <translation>Nubbo berada di bilah kecil di bagian atas layar. Ikuti tetikus memindahkannya ke layar tempat kursor berada saat tertutup.</translation>
    </message>
    <message>
        <source>Restablecer posición</source>
        <translation>Atur ulang posisi</translation>
    </message>
    <message>
        <source>Panel de Tasks: arrastra sus bordes para cambiar el tamaño</source>
        <translation>Panel Tugas: seret tepinya untuk mengubah ukuran</translation>
    </message>
    <message>
        <source>Restablecer tamaño</source>
        <translation>Atur ulang ukuran</translation>
    </message>
    <message>
        <source>Abre la isla y arrastra el icono de flechas de su cabecera para moverla.</source>
        <translation>Buka pulau dan seret ikon panah di bagian atasnya untuk memindahkannya.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Show island with shortcut</source>
        <translation>Tampilkan pulau dengan pintasan</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>presses this → island opens</source>
        <translation>tekan ini → pulau terbuka</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Start Pebblo when I log in</source>
        <translation>Jalankan Pebblo saat saya masuk</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Rekap mingguan</translation>
    </message>
    <message>
        <source>Keep a history of my coding sessions</source>
        <translation>Simpan riwayat sesi pemrograman saya</translation>
    </message>
    <message>
        <source>Stored locally on this computer. Nothing leaves it. Retained for 12 weeks.</source>
        <translation>Disimpan secara lokal di komputer ini. Tidak ada yang keluar darinya. Disimpan selama 12 minggu.</translation>
    </message>
    <message>
        <source>Hide project names in shared images</source>
        <translation>Sembunyikan nama proyek di gambar yang dibagikan</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Hapus riwayat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Restart Pebblo</source>
        <translation>Mulai ulang Pebblo</translation>
    </message>
    <message>
        <source>Applies on next launch</source>
        <translation>Berlaku pada peluncuran berikutnya</translation>
    </message>
    <message>
        <source>Load list</source>
        <translation>Muat daftar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Watching %1 of %2</source>
        <translation>Memantau %1 dari %2</translation>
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
        <translation>Hubungkan dengan GitHub…</translation>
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
        <translation>Hubungkan dengan Notion…</translation>
    </message>
    <message>
        <source>Trabajo y productividad</source>
        <translation>Kerja dan produktivitas</translation>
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
        <translation>Pembayaran dan penagihan</translation>
    </message>
    <message>
        <source>Holded</source>
        <translation>Holded</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Pedir una mejora o avisar de un fallo</source>
        <translation>Minta peningkatan atau laporkan bug</translation>
    </message>
    <message>
        <source>Llega a quien mantiene Pebblo junto con tu usuario, la versión y el sistema. Necesitas haber iniciado sesión en Cuenta Pebblo (General).</source>
        <translation>Dikirim ke pengelola Pebblo beserta nama pengguna, versi, dan sistem Anda. Anda harus sudah masuk ke Akun Pebblo (Umum).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Peticiones de todos</source>
        <translation>Permintaan semua orang</translation>
    </message>
    <message>
        <source>Tus peticiones</source>
        <translation>Permintaan Anda</translation>
    </message>
    <message>
        <source>Nadie ha enviado peticiones todavía.</source>
        <translation>Belum ada yang mengirim permintaan.</translation>
    </message>
    <message>
        <source>Aún no has enviado ninguna.</source>
        <translation>Anda belum mengirim satu pun.</translation>
    </message>
    <message>
        <source>Respuesta para quien la envió</source>
        <translation>Balasan untuk pengirim</translation>
    </message>
    <message>
        <source>Respuesta: </source>
        <translation>Balasan: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Pebblo</source>
        <translation>Pebblo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Tekan tombol…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tugas</translation>
    </message>
    <message>
        <source>Con el panel de Tasks abierto y sin estar escribiendo en un campo.</source>
        <translation>Saat panel Tugas terbuka dan Anda tidak sedang mengetik di kolom.</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Layanan Pebblo belum dimulai.</translation>
    </message>
    <message>
        <source>Sesión iniciada como **%1**</source>
        <translation>Masuk sebagai **%1**</translation>
    </message>
    <message>
        <source>Se sincroniza sola cada 5 minutos y unos segundos después de cada cambio. Última: </source>
        <translation>Sinkron otomatis setiap 5 menit dan beberapa detik setelah setiap perubahan. Terakhir: </translation>
    </message>
    <message>
        <source>Tareas sincronizadas.</source>
        <translation>Tugas disinkronkan.</translation>
    </message>
    <message>
        <source>Sesión cerrada.</source>
        <translation>Telah keluar.</translation>
    </message>
    <message>
        <source>Clave quitada.</source>
        <translation>Kunci dihapus.</translation>
    </message>
    <message>
        <source>Guardado.</source>
        <translation>Disimpan.</translation>
    </message>
    <message>
        <source>Todavía no se puede: falta dar de alta Pebblo en Google (se hace una sola vez). En cuanto esté, este botón abrirá el inicio de sesión de Google.</source>
        <translation>Belum bisa: Pebblo masih harus didaftarkan ke Google (hanya sekali). Begitu selesai, tombol ini akan membuka halaman masuk Google.</translation>
    </message>
    <message>
        <source>Elige la cuenta en el navegador.</source>
        <translation>Pilih akun di peramban.</translation>
    </message>
    <message>
        <source>Mejora</source>
        <translation>Peningkatan</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ide</translation>
    </message>
    <message>
        <source>Enviando…</source>
        <translation>Mengirim…</translation>
    </message>
    <message>
        <source>Enviada. Aquí verás cuándo se atiende.</source>
        <translation>Terkirim. Di sini Anda akan melihat kapan permintaan ditangani.</translation>
    </message>
    <message>
        <source>Esta petición no se puede guardar: no tiene un identificador válido.</source>
        <translation>Permintaan ini tidak dapat disimpan: tidak memiliki pengenal yang valid.</translation>
    </message>
    <message>
        <source>Screen with the notch</source>
        <translation>Layar dengan pulau</translation>
    </message>
    <message>
        <source>Main screen (menu bar)</source>
        <translation>Layar utama (panel)</translation>
    </message>
    <message>
        <source>Follow the mouse</source>
        <translation>Ikuti tetikus</translation>
    </message>
    <message>
        <source>Saved screen (not connected)</source>
        <translation>Layar tersimpan (tidak terhubung)</translation>
    </message>
    <message>
        <source>Posición de la isla: movida por ti</source>
        <translation>Posisi pulau: dipindahkan oleh Anda</translation>
    </message>
    <message>
        <source>Posición de la isla: arriba en el centro</source>
        <translation>Posisi pulau: atas tengah</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Hooks not installed</source>
        <translation>Hook belum terpasang</translation>
    </message>
    <message>
        <source>Plugin not installed</source>
        <translation>Plugin belum terpasang</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Segera hadir</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Belum terpasang</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak terhubung</translation>
    </message>
    <message>
        <source>Key not configured</source>
        <translation>Kunci belum dikonfigurasi</translation>
    </message>
    <message>
        <source>❌ Type the n8n URL and API key first.</source>
        <translation>❌ Ketik URL dan kunci API n8n terlebih dahulu.</translation>
    </message>
    <message>
        <source>❌ No n8n workflows found.</source>
        <translation>❌ Tidak ditemukan alur kerja n8n.</translation>
    </message>
    <message>
        <source>❌ Type the Vercel token first.</source>
        <translation>❌ Ketik token Vercel terlebih dahulu.</translation>
    </message>
    <message>
        <source>❌ No Vercel projects found.</source>
        <translation>❌ Tidak ditemukan proyek Vercel.</translation>
    </message>
    <message>
        <source>settings.window.title</source>
        <translation>Pengaturan Pebblo</translation>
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
        <translation>Penggunaan paket</translation>
    </message>
    <message>
        <source>hooks.terminal-cards.note</source>
        <translation>Mati: sesi Claude Code di terminal (GNOME Terminal, Konsole, kitty, Tilix, xterm, dan lainnya, juga di dalam tmux atau screen) tampil di pulau, tetapi pertanyaan dan permintaan izinnya diajukan di terminal. Hidup: pulau menampilkannya lebih dulu, dan terminal menunggu hingga Anda menjawab di sana atau menutup pulau (hingga 2 mnt). Sesi di VS Code dan Cursor selalu bertanya di pulau.</translation>
    </message>
    <message>
        <source>hooks.outdated</source>
        <translation>Hook Claude Code milik Pebblo sudah usang.</translation>
    </message>
    <message>
        <source>hooks.update</source>
        <translation>Perbarui hook</translation>
    </message>
    <message>
        <source>hooks.install</source>
        <translation>Pasang hook</translation>
    </message>
    <message>
        <source>hooks.uninstall</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>hooks.confirm-write</source>
        <translation>Konfirmasi dan tulis</translation>
    </message>
    <message>
        <source>hooks.review-json</source>
        <translation>Tinjau berkas yang diusulkan, lalu konfirmasi untuk menulisnya.</translation>
    </message>
    <message>
        <source>plugin.install</source>
        <translation>Pasang plugin</translation>
    </message>
    <message>
        <source>plugin.review-content</source>
        <translation>Tinjau berkas plugin, lalu konfirmasi.</translation>
    </message>
    <message>
        <source>hooks.gemini.installed</source>
        <translation>Hook Gemini CLI terpasang</translation>
    </message>
    <message>
        <source>hooks.antigravity.installed</source>
        <translation>Hook Antigravity terpasang</translation>
    </message>
    <message>
        <source>hooks.codex.installed</source>
        <translation>Hook Codex terpasang</translation>
    </message>
    <message>
        <source>hooks.copilot.installed</source>
        <translation>Hook Copilot terpasang</translation>
    </message>
    <message>
        <source>hooks.muse.installed</source>
        <translation>Hook Muse Code terpasang</translation>
    </message>
    <message>
        <source>plugin.opencode.installed</source>
        <translation>Plugin OpenCode terpasang</translation>
    </message>
    <message>
        <source>plugin.amp.installed</source>
        <translation>Plugin Amp terpasang</translation>
    </message>
    <message>
        <source>plugin.hermes.installed</source>
        <translation>Plugin Hermes terpasang</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals</source>
        <translation>Jawab persetujuan Hermes di pulau</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.enabled</source>
        <translation>Hermes meminta persetujuan di pulau, dan beralih ke prompt-nya sendiri bila perlu.</translation>
    </message>
    <message>
        <source>plugin.hermes.approvals.disabled</source>
        <translation>Hermes meminta persetujuan di terminalnya.</translation>
    </message>
    <message>
        <source>status.hooks-installed-settings</source>
        <translation>Hook Claude Code ditulis ke settings.json.</translation>
    </message>
    <message>
        <source>status.hooks-removed</source>
        <translation>Hook Claude Code dihapus.</translation>
    </message>
    <message>
        <source>status.integrations-saved</source>
        <translation>Kunci integrasi disimpan ke ring kunci.</translation>
    </message>
    <message>
        <source>status.chat-keys-saved</source>
        <translation>Kunci obrolan disimpan ke ring kunci.</translation>
    </message>
    <message>
        <source>status.keyring-failed %@</source>
        <translation>Ring kunci tidak menerima item ini, tidak ada hal lain yang ditulis untuknya: %@</translation>
    </message>
    <message>
        <source>integrations.save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>integrations.workflows</source>
        <translation>Alur kerja yang dipantau</translation>
    </message>
    <message>
        <source>integrations.projects</source>
        <translation>Proyek yang dipantau</translation>
    </message>
    <message>
        <source>integrations.no-keyring</source>
        <translation>Tidak ada ring kunci yang berjalan (Secret Service), jadi kunci tidak dapat disimpan. Pebblo tidak pernah menuliskannya ke berkas tanpa enkripsi: jalankan GNOME Keyring, KWallet, atau KeePassXC lalu buka jendela ini lagi.</translation>
    </message>
    <message>
        <source>status.local.url-invalid</source>
        <translation>❌ Alamat harus diawali dengan http:// atau https://.</translation>
    </message>
    <message>
        <source>status.local.unreachable %1$@ %2$@</source>
        <translation>❌ %1$@ tidak menjawab di %2$@.</translation>
    </message>
    <message>
        <source>status.local.no-models %@</source>
        <translation>❌ %@ tidak memiliki model obrolan.</translation>
    </message>
    <message numerus="yes">
        <source>status.local.connected %n</source>
        <translation>
            <numerusform>Terhubung: %n model.</numerusform>
        </translation>
    </message>
    <message>
        <source>status.local.no-lister</source>
        <translation>Build ini tidak dapat mendaftar server model lokal.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-installed</source>
        <translation>Hook Gemini CLI terpasang.</translation>
    </message>
    <message>
        <source>status.gemini-hooks-removed</source>
        <translation>Hook Gemini CLI dihapus.</translation>
    </message>
    <message>
        <source>status.agy-hooks-installed</source>
        <translation>Hook Antigravity terpasang.</translation>
    </message>
    <message>
        <source>status.agy-hooks-removed</source>
        <translation>Hook Antigravity dihapus.</translation>
    </message>
    <message>
        <source>status.codex-hooks-installed</source>
        <translation>Hook Codex terpasang.</translation>
    </message>
    <message>
        <source>status.codex-hooks-removed</source>
        <translation>Hook Codex dihapus.</translation>
    </message>
    <message>
        <source>status.codex-hooks-trusted</source>
        <translation>Codex kini memercayai hook Pebblo.</translation>
    </message>
    <message>
        <source>hooks.codex.trusted</source>
        <translation>Codex memercayai hook ini dan menjalankannya.</translation>
    </message>
    <message>
        <source>hooks.codex.trust</source>
        <translation>Percayai di Codex</translation>
    </message>
    <message>
        <source>hooks.codex.untrusted</source>
        <translation>Codex tidak mencantumkan hook Pebblo sebagai tepercaya. Jalankan Codex sekali dan pilih "Trust all and continue".</translation>
    </message>
    <message>
        <source>hooks.codex.trust-offer</source>
        <translation>Atau biarkan Pebblo mencatat kepercayaan sekarang: Pebblo meminta sidik jari hook dari Codex Anda dan menuliskannya ke ~/.codex/config.toml, setelah membuat cadangan.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-installed</source>
        <translation>Hook Copilot terpasang.</translation>
    </message>
    <message>
        <source>status.copilot-hooks-removed</source>
        <translation>Hook Copilot dihapus.</translation>
    </message>
    <message>
        <source>status.muse-hooks-installed</source>
        <translation>Hook Muse Code terpasang.</translation>
    </message>
    <message>
        <source>status.muse-hooks-removed</source>
        <translation>Hook Muse Code dihapus.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-installed</source>
        <translation>Plugin OpenCode terpasang.</translation>
    </message>
    <message>
        <source>status.opencode-plugin-removed</source>
        <translation>Plugin OpenCode dihapus.</translation>
    </message>
    <message>
        <source>status.amp-plugin-installed</source>
        <translation>Plugin Amp terpasang.</translation>
    </message>
    <message>
        <source>status.amp-plugin-removed</source>
        <translation>Plugin Amp dihapus.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-installed</source>
        <translation>Plugin Hermes terpasang.</translation>
    </message>
    <message>
        <source>status.hermes-plugin-removed</source>
        <translation>Plugin Hermes dihapus.</translation>
    </message>
    <message>
        <source>status.statusline-installed</source>
        <translation>Relai baris status terpasang.</translation>
    </message>
    <message>
        <source>status.statusline-removed</source>
        <translation>Relai baris status dihapus.</translation>
    </message>
    <message>
        <source>plan.description</source>
        <translation>Claude Code melaporkan penggunaan paket Anda lewat baris statusnya; relai Pebblo meneruskannya dan tetap menjalankan baris status Anda sendiri.</translation>
    </message>
    <message>
        <source>plan.show-in-notch</source>
        <translation>Tampilkan paket Claude di pulau</translation>
    </message>
    <message>
        <source>plan.relay.installed</source>
        <translation>Relai baris status terpasang</translation>
    </message>
    <message>
        <source>plan.relay.not-installed</source>
        <translation>Relai baris status belum terpasang</translation>
    </message>
    <message>
        <source>plan.relay.install</source>
        <translation>Pasang relai</translation>
    </message>
    <message>
        <source>plan.relay.uninstall</source>
        <translation>Hapus relai</translation>
    </message>
    <message>
        <source>shortcut.group.global</source>
        <translation>Pintasan global</translation>
    </message>
    <message>
        <source>shortcut.group.island</source>
        <translation>Di dalam pulau</translation>
    </message>
    <message>
        <source>shortcut.reset-defaults</source>
        <translation>Kembalikan ke bawaan</translation>
    </message>
    <message>
        <source>shortcut.conflict.system</source>
        <translation>Dipakai program lain</translation>
    </message>
    <message>
        <source>shortcut.conflict.duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>shortcut.conflict.pebblo %@</source>
        <translation>Dipakai oleh %@</translation>
    </message>
    <message>
        <source>shortcut.open-close-island</source>
        <translation>Tampilkan atau sembunyikan pulau</translation>
    </message>
    <message>
        <source>shortcut.open-chat</source>
        <translation>Buka obrolan</translation>
    </message>
    <message>
        <source>shortcut.go-to-alert</source>
        <translation>Ke peringatan yang tertunda</translation>
    </message>
    <message>
        <source>shortcut.jump-to-terminal</source>
        <translation>Lompat ke terminal</translation>
    </message>
    <message>
        <source>shortcut.attach-front-window</source>
        <translation>Lampirkan jendela depan</translation>
    </message>
    <message>
        <source>shortcut.next-pill</source>
        <translation>Pil berikutnya</translation>
    </message>
    <message>
        <source>shortcut.prev-pill</source>
        <translation>Pil sebelumnya</translation>
    </message>
    <message>
        <source>shortcut.mute-toggle</source>
        <translation>Suara hidup atau mati</translation>
    </message>
    <message>
        <source>shortcut.desktop-toggle</source>
        <translation>Maskot ke desktop dan kembali</translation>
    </message>
    <message>
        <source>shortcut.wardrobe</source>
        <translation>Lemari pakaian</translation>
    </message>
    <message>
        <source>shortcut.panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>shortcut.centro</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>shortcut.island.next-prev</source>
        <translation>Agen berikutnya atau sebelumnya</translation>
    </message>
    <message>
        <source>shortcut.island.by-number</source>
        <translation>Agen menurut nomor</translation>
    </message>
    <message>
        <source>shortcut.island.nav-items</source>
        <translation>Telusuri item kartu</translation>
    </message>
    <message>
        <source>shortcut.island.open</source>
        <translation>Buka item yang dipilih</translation>
    </message>
    <message>
        <source>shortcut.island.diff</source>
        <translation>Tampilkan perubahan</translation>
    </message>
    <message>
        <source>shortcut.island.send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>shortcut.island.new-convo</source>
        <translation>Percakapan baru</translation>
    </message>
    <message>
        <source>shortcut.island.settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>shortcut.island.pin</source>
        <translation>Biarkan pulau tetap terbuka</translation>
    </message>
    <message>
        <source>shortcut.island.close</source>
        <translation>Tutup pulau</translation>
    </message>
    <message>
        <source>settings.main-pill</source>
        <translation>Pil utama</translation>
    </message>
    <message>
        <source>demo.groupbox.title</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>demo.description</source>
        <translation>Memutar sesi agen bernaskah di pulau.</translation>
    </message>
    <message>
        <source>demo.start</source>
        <translation>Mulai demo</translation>
    </message>
    <message>
        <source>demo.stop</source>
        <translation>Hentikan demo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Active pills</source>
        <translation>Pil aktif</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrasi</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Peticiones</source>
        <translation>Permintaan</translation>
    </message>
    <message>
        <source>Nueva tarea</source>
        <translation>Tugas baru</translation>
    </message>
    <message>
        <source>Nueva idea para organizar</source>
        <translation>Ide baru untuk diatur</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Moverse por la lista</source>
        <translation>Telusuri daftar</translation>
    </message>
    <message>
        <source>Abrir la tarea</source>
        <translation>Buka tugas</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Spasi</translation>
    </message>
    <message>
        <source>Completar o reabrir</source>
        <translation>Selesaikan atau buka lagi</translation>
    </message>
    <message>
        <source>Marcar en curso</source>
        <translation>Tandai dikerjakan</translation>
    </message>
    <message>
        <source>Marcar esperando</source>
        <translation>Tandai menunggu</translation>
    </message>
    <message>
        <source>Filtros: Abiertas, Hoy, En curso, Esperando, Cerradas, Todas</source>
        <translation>Filter: Terbuka, Hari ini, Dikerjakan, Menunggu, Ditutup, Semua</translation>
    </message>
    <message>
        <source>Tareas, Agenda, Conexiones, Memoria</source>
        <translation>Tugas, Agenda, Koneksi, Memori</translation>
    </message>
    <message>
        <source>Organizar la idea con Claude</source>
        <translation>Atur ide dengan Claude</translation>
    </message>
    <message>
        <source>Cerrar o volver</source>
        <translation>Tutup atau kembali</translation>
    </message>
    <message>
        <source>Ver esta lista en Tasks</source>
        <translation>Tampilkan daftar ini di Tugas</translation>
    </message>
    <message>
        <source>API key  (re_…)</source>
        <translation>Kunci API  (re_…)</translation>
    </message>
    <message>
        <source>From address  (you@example.com…)</source>
        <translation>Alamat pengirim  (anda@contoh.com…)</translation>
    </message>
    <message>
        <source>Instance URL  (https://…)</source>
        <translation>URL instans  (https://…)</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Kunci API</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token  (ghp_… o github_pat_…)</source>
        <translation>Token  (ghp_… atau github_pat_…)</translation>
    </message>
    <message>
        <source>O autoriza tu cuenta en el navegador desde Cuentas. Con la CLI de GitHub iniciada (gh auth login) no hace falta token.</source>
        <translation>Atau otorisasi akun Anda di peramban dari Akun. Jika GitHub CLI sudah masuk (gh auth login), token tidak diperlukan.</translation>
    </message>
    <message>
        <source>Secret key  (sk_live_… or sk_test_…)</source>
        <translation>Kunci rahasia  (sk_live_… atau sk_test_…)</translation>
    </message>
    <message>
        <source>API key  (cal_…)</source>
        <translation>Kunci API  (cal_…)</translation>
    </message>
    <message>
        <source>Elige tu espacio y autoriza la conexión oficial de Notion.</source>
        <translation>Pilih ruang kerja Anda dan otorisasi koneksi resmi Notion.</translation>
    </message>
    <message>
        <source>Token  (xoxb-…)</source>
        <translation>Token  (xoxb-…)</translation>
    </message>
    <message>
        <source>API key  (pk_…)</source>
        <translation>Kunci API  (pk_…)</translation>
    </message>
    <message>
        <source>Private app token</source>
        <translation>Token aplikasi privat</translation>
    </message>
    <message>
        <source>API key  (pat…)</source>
        <translation>Kunci API  (pat…)</translation>
    </message>
    <message>
        <source>Token  (figd_…)</source>
        <translation>Token  (figd_…)</translation>
    </message>
    <message>
        <source>Service account token  (ops_…)</source>
        <translation>Token akun layanan  (ops_…)</translation>
    </message>
    <message>
        <source>Access token  (sl.…)</source>
        <translation>Token akses  (sl.…)</translation>
    </message>
    <message>
        <source>Where you code</source>
        <translation>Tempat Anda membuat kode</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>AI untuk obrolan</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>%1/%2 muñecos adicionales</source>
        <translation>%1/%2 maskot tambahan</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrasi</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Tareas</source>
        <translation>Tugas</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Grabación</source>
        <translation>Rekaman</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>%1 key bindings</source>
        <translation>Pintasan papan ketik %1</translation>
    </message>
    <message>
        <source>%1 cannot be read — Pebblo has not touched it.</source>
        <translation>%1 tidak dapat dibaca — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>%1 is not valid JSON — Pebblo has not touched it.</source>
        <translation>%1 bukan JSON yang valid — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>%1 changed since the preview. Nothing was written — review it again.</source>
        <translation>%1 berubah sejak pratinjau. Tidak ada yang ditulis — tinjau lagi.</translation>
    </message>
    <message>
        <source>Could not back up %1. Nothing was written.</source>
        <translation>Tidak dapat mencadangkan %1. Tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>Could not write %1. The original is untouched.</source>
        <translation>Tidak dapat menulis %1. Berkas aslinya tidak diubah.</translation>
    </message>
    <message>
        <source>%1 names a key twice — Pebblo has not touched it.</source>
        <translation>%1 memuat kunci ganda — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>%1: "hooks" has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks" memiliki tipe yang tidak terduga — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>Could not back up %1: %2</source>
        <translation>Tidak dapat mencadangkan %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Tidak dapat menulis %1: %2</translation>
    </message>
    <message>
        <source>Python 3 is required but %1 is missing or not executable. Run: sudo apt install python3</source>
        <translation>Python 3 diperlukan, tetapi %1 tidak ada atau tidak dapat dieksekusi. Jalankan: sudo apt install python3</translation>
    </message>
    <message>
        <source>Could not save the former status line to %1: %2 — Pebblo has not touched settings.json.</source>
        <translation>Tidak dapat menyimpan baris status sebelumnya ke %1: %2 — Pebblo tidak mengubah settings.json.</translation>
    </message>
    <message>
        <source>%1: "hooks"["%2"] has an unexpected type — Pebblo has not touched it.</source>
        <translation>%1: "hooks"["%2"] memiliki tipe yang tidak terduga — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>%1 changed since preview. Refresh and try again.</source>
        <translation>%1 berubah sejak pratinjau. Segarkan dan coba lagi.</translation>
    </message>
    <message>
        <source>~/.codex/hooks.json cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/hooks.json tidak dapat dibaca — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>Codex was not found. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex tidak ditemukan. Jalankan Codex sekali dan pilih "Trust all and continue".</translation>
    </message>
    <message>
        <source>Codex could not be started: %1</source>
        <translation>Codex tidak dapat dijalankan: %1</translation>
    </message>
    <message>
        <source>Codex did not list its hooks. Start Codex once and choose "Trust all and continue".</source>
        <translation>Codex tidak mencantumkan hook-nya. Jalankan Codex sekali dan pilih "Trust all and continue".</translation>
    </message>
    <message>
        <source>~/.codex/config.toml cannot be read — Pebblo has not touched it.</source>
        <translation>~/.codex/config.toml tidak dapat dibaca — Pebblo tidak mengubahnya.</translation>
    </message>
    <message>
        <source>Could not write ~/.codex/config.toml: %1</source>
        <translation>Tidak dapat menulis ~/.codex/config.toml: %1</translation>
    </message>
    <message>
        <source>No Antigravity hooks to remove.</source>
        <translation>Tidak ada hook Antigravity untuk dihapus.</translation>
    </message>
    <message>
        <source>No Copilot hooks to remove.</source>
        <translation>Tidak ada hook Copilot untuk dihapus.</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Tidak dapat menghapus %1: %2</translation>
    </message>
    <message>
        <source>%1 was not generated by Pebblo — not deleting it.</source>
        <translation>%1 tidak dibuat oleh Pebblo — tidak dihapus.</translation>
    </message>
    <message>
        <source>No OpenCode plugin to remove.</source>
        <translation>Tidak ada plugin OpenCode untuk dihapus.</translation>
    </message>
    <message>
        <source>No Amp plugin to remove.</source>
        <translation>Tidak ada plugin Amp untuk dihapus.</translation>
    </message>
    <message>
        <source>No Hermes plugin to remove.</source>
        <translation>Tidak ada plugin Hermes untuk dihapus.</translation>
    </message>
    <message>
        <source>~/.hermes/plugins/pebblo/__init__.py was not generated by Pebblo — not deleting it.</source>
        <translation>~/.hermes/plugins/pebblo/__init__.py tidak dibuat oleh Pebblo — tidak dihapus.</translation>
    </message>
    <message>
        <source>GNOME's keyboard settings are not installed (gnome-settings-daemon).</source>
        <translation>Pengaturan papan ketik GNOME tidak terpasang (gnome-settings-daemon).</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the shortcut "%1".</source>
        <translation>Pengaturan GNOME tidak menerima pintasan "%1".</translation>
    </message>
    <message>
        <source>GNOME's settings did not take the list of custom shortcuts.</source>
        <translation>Pengaturan GNOME tidak menerima daftar pintasan kustom.</translation>
    </message>
    <message>
        <source>These shortcuts are bound in sway, each running “pebblo --action …”. Unbinding takes away only Pebblo's keys.</source>
        <translation>Pintasan ini diikat di sway, masing-masing menjalankan “pebblo --action …”. Melepasnya hanya menghapus tombol milik Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session sway gives no program keys of its own. Pebblo can bind these shortcuts in sway (bindsym, sent again when sway reloads), each running “pebblo --action …”. Your config file is not changed; a binding of yours on the same keys is replaced until sway reloads.</source>
        <translation>Dalam sesi Wayland, sway tidak memberi program mana pun tombolnya sendiri. Pebblo dapat mengikat pintasan ini di sway (bindsym, dikirim lagi saat sway dimuat ulang), masing-masing menjalankan “pebblo --action …”. Berkas konfigurasi Anda tidak diubah; ikatan Anda pada tombol yang sama diganti hingga sway dimuat ulang.</translation>
    </message>
    <message>
        <source>These shortcuts are in %1's custom keyboard shortcuts as “Pebblo: …”, each running “pebblo --action …”. Removing them takes away only Pebblo's.</source>
        <translation>Pintasan ini ada di pintasan papan ketik kustom %1 sebagai “Pebblo: …”, masing-masing menjalankan “pebblo --action …”. Menghapusnya hanya menghilangkan pintasan milik Pebblo.</translation>
    </message>
    <message>
        <source>In a Wayland session %1 gives no program keys of its own. Pebblo can add these shortcuts to %1's custom keyboard shortcuts (Settings, Keyboard), each running “pebblo --action …”. Your own custom shortcuts stay as they are.</source>
        <translation>Dalam sesi Wayland, %1 tidak memberi program mana pun tombolnya sendiri. Pebblo dapat menambahkan pintasan ini ke pintasan papan ketik kustom %1 (Pengaturan, Papan Ketik), masing-masing menjalankan “pebblo --action …”. Pintasan kustom Anda sendiri tetap seperti semula.</translation>
    </message>
    <message>
        <source>Unbind from sway</source>
        <translation>Lepas dari sway</translation>
    </message>
    <message>
        <source>Bind in sway</source>
        <translation>Ikat di sway</translation>
    </message>
    <message>
        <source>Remove from %1's shortcuts</source>
        <translation>Hapus dari pintasan %1</translation>
    </message>
    <message>
        <source>Add to %1's shortcuts</source>
        <translation>Tambahkan ke pintasan %1</translation>
    </message>
    <message>
        <source>This desktop has no key bindings Pebblo can add to.</source>
        <translation>Desktop ini tidak memiliki pintasan papan ketik yang dapat ditambah oleh Pebblo.</translation>
    </message>
</context>
<context>
    <name>SettingsIslandView</name>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Aplicaciones</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Probar animación de aviso</source>
        <translation>Coba animasi peringatan</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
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
        <translation>Tidak memutar</translation>
    </message>
    <message>
        <source>Spotify not installed</source>
        <translation>Spotify tidak terpasang</translation>
    </message>
    <message>
        <source>Open Spotify</source>
        <translation>Buka Spotify</translation>
    </message>
    <message>
        <source>Get Spotify</source>
        <translation>Dapatkan Spotify</translation>
    </message>
    <message>
        <source>Allow Pebblo to control Spotify</source>
        <translation>Izinkan Pebblo mengendalikan Spotify</translation>
    </message>
    <message>
        <source> — open Spotify</source>
        <translation> — buka Spotify</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>Iklan</translation>
    </message>
    <message>
        <source>Shuffle on</source>
        <translation>Acak aktif</translation>
    </message>
    <message>
        <source>Shuffle off</source>
        <translation>Acak mati</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Ulangi aktif</translation>
    </message>
    <message>
        <source>Repeat off</source>
        <translation>Ulangi mati</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Demo mode</source>
        <translation>Mode demo</translation>
    </message>
    <message>
        <source>Open Pebblo</source>
        <translation>Buka Pebblo</translation>
    </message>
    <message>
        <source>Weekly recap</source>
        <translation>Rekap mingguan</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Stop demo</source>
        <translation>Hentikan demo</translation>
    </message>
</context>
<context>
    <name>Wardrobe</name>
    <message>
        <source>Party hat</source>
        <translation>Topi pesta</translation>
    </message>
    <message>
        <source>Beanie</source>
        <translation>Kupluk</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Mahkota</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Kacamata hitam</translation>
    </message>
    <message>
        <source>Round glasses</source>
        <translation>Kacamata bulat</translation>
    </message>
    <message>
        <source>Bow</source>
        <translation>Pita</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Syal</translation>
    </message>
    <message>
        <source>Witch hat</source>
        <translation>Topi penyihir</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Labu</translation>
    </message>
    <message>
        <source>Santa hat</source>
        <translation>Topi Sinterklas</translation>
    </message>
    <message>
        <source>Bunny ears</source>
        <translation>Telinga kelinci</translation>
    </message>
    <message>
        <source>Cuernos de diablo</source>
        <translation>Tanduk setan</translation>
    </message>
    <message>
        <source>Orejas de gato</source>
        <translation>Telinga kucing</translation>
    </message>
    <message>
        <source>Vampiro</source>
        <translation>Vampir</translation>
    </message>
    <message>
        <source>Tornillos de Frankenstein</source>
        <translation>Baut Frankenstein</translation>
    </message>
    <message>
        <source>Gorro de elfo</source>
        <translation>Topi elf</translation>
    </message>
    <message>
        <source>Gorra</source>
        <translation>Topi pet</translation>
    </message>
    <message>
        <source>Cascos</source>
        <translation>Headphone</translation>
    </message>
    <message>
        <source>Gorro de cocinero</source>
        <translation>Topi koki</translation>
    </message>
    <message>
        <source>Sombrero vaquero</source>
        <translation>Topi koboi</translation>
    </message>
    <message>
        <source>Corona de flores</source>
        <translation>Mahkota bunga</translation>
    </message>
    <message>
        <source>Pajarita</source>
        <translation>Dasi kupu-kupu</translation>
    </message>
    <message>
        <source>Dino</source>
        <translation>Dino</translation>
    </message>
    <message>
        <source>Oso</source>
        <translation>Beruang</translation>
    </message>
    <message>
        <source>Rana</source>
        <translation>Katak</translation>
    </message>
    <message>
        <source>Tiburón</source>
        <translation>Hiu</translation>
    </message>
    <message>
        <source>Gallina</source>
        <translation>Ayam</translation>
    </message>
    <message>
        <source>Sushi</source>
        <translation>Sushi</translation>
    </message>
    <message>
        <source>Astronauta</source>
        <translation>Astronaut</translation>
    </message>
    <message>
        <source>Caballero</source>
        <translation>Kesatria</translation>
    </message>
    <message>
        <source>Dragón</source>
        <translation>Naga</translation>
    </message>
    <message>
        <source>Abeja</source>
        <translation>Lebah</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Vaca</source>
        <translation>Sapi</translation>
    </message>
    <message>
        <source>Pirata</source>
        <translation>Bajak laut</translation>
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
        <translation>Kucing</translation>
    </message>
    <message>
        <source>Perro</source>
        <translation>Anjing</translation>
    </message>
    <message>
        <source>Ajolote</source>
        <translation>Aksolotl</translation>
    </message>
    <message>
        <source>Mago</source>
        <translation>Penyihir</translation>
    </message>
    <message>
        <source>Navidad</source>
        <translation>Natal</translation>
    </message>
    <message>
        <source>Detective</source>
        <translation>Detektif</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Vaquero</source>
        <translation>Koboi</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Alien</translation>
    </message>
    <message>
        <source>Auto (seasons)</source>
        <translation>Otomatis (musim)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Auto · follows the seasons (now: </source>
        <translation>Otomatis · mengikuti musim (sekarang: </translation>
    </message>
    <message>
        <source>Auto · </source>
        <translation>Otomatis · </translation>
    </message>
</context>
<context>
    <name>WardrobePageModel</name>
    <message>
        <source>Vestir a </source>
        <translation>Dandani </translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>(ninguna carpeta)</source>
        <translation>(tidak ada folder)</translation>
    </message>
    <message>
        <source>No encuentro los archivos de Pebblo</source>
        <translation>Berkas Pebblo tidak ditemukan</translation>
    </message>
    <message>
        <source>Abrir Pebblo</source>
        <translation>Buka Pebblo</translation>
    </message>
    <message>
        <source>Ocultar Pebblo</source>
        <translation>Sembunyikan Pebblo</translation>
    </message>
    <message>
        <source>Salir de Pebblo</source>
        <translation>Keluar dari Pebblo</translation>
    </message>
    <message>
        <source>El servicio de Pebblo aún no ha arrancado.</source>
        <translation>Layanan Pebblo belum dimulai.</translation>
    </message>
    <message>
        <source>No se pudo comprobar la conexión.</source>
        <translation>Koneksi tidak dapat diperiksa.</translation>
    </message>
    <message>
        <source>No encuentro el espacio de trabajo en %1: hace falta la carpeta workspace del código de Pebblo, con sus páginas en dist/ (dist/index.html). Indica otra carpeta con PEBBLO_WORKSPACE_ROOT.</source>
        <translation>Ruang kerja tidak ada di %1: diperlukan folder workspace dari kode Pebblo, dengan halamannya di dist/ (dist/index.html). Tentukan folder lain dengan PEBBLO_WORKSPACE_ROOT.</translation>
    </message>
    <message>
        <source>No encuentro Node.js, que el espacio de trabajo necesita: instala el paquete nodejs de Debian (script/bootstrap lo instala).</source>
        <translation>Node.js, yang diperlukan ruang kerja, tidak terpasang: pasang paket nodejs dari Debian (script/bootstrap memasangnya).</translation>
    </message>
    <message>
        <source>No se pudo iniciar Node.js</source>
        <translation>Tidak dapat menjalankan Node.js</translation>
    </message>
    <message>
        <source>No se pudo pasar el token al servicio.</source>
        <translation>Tidak dapat meneruskan token ke layanan.</translation>
    </message>
    <message>
        <source>El servicio local se ha cerrado de golpe.</source>
        <translation>Layanan lokal berhenti mendadak.</translation>
    </message>
    <message>
        <source>El servicio local ha terminado (estado %1).</source>
        <translation>Layanan lokal berakhir (status %1).</translation>
    </message>
    <message>
        <source>El espacio de trabajo no está disponible</source>
        <translation>Ruang kerja tidak tersedia</translation>
    </message>
    <message>
        <source>El servicio local se ha detenido; se está reiniciando.</source>
        <translation>Layanan lokal berhenti; sedang dimulai ulang.</translation>
    </message>
    <message>
        <source>Otro programa escucha en el puerto %1 del servicio local.</source>
        <translation>Program lain mendengarkan di port %1 milik layanan lokal.</translation>
    </message>
    <message>
        <source>El servicio local no responde.</source>
        <translation>Layanan lokal tidak merespons.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida.</source>
        <translation>Alamat layanan tidak valid.</translation>
    </message>
    <message>
        <source>Elige una imagen</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>El servicio no termina. Cierra Pebblo y vuelve a abrirlo.</source>
        <translation>Layanan tidak berhenti. Keluar dari Pebblo lalu buka lagi.</translation>
    </message>
    <message>
        <source>Este Pebblo se ha compilado sin el espacio de trabajo.</source>
        <translation>Pebblo ini dibuat tanpa ruang kerja.</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>step.runs</source>
        <translation>Menjalankan</translation>
    </message>
    <message>
        <source>step.reads</source>
        <translation>Membaca</translation>
    </message>
    <message>
        <source>step.writes</source>
        <translation>Menulis</translation>
    </message>
    <message>
        <source>step.edits</source>
        <translation>Menyunting</translation>
    </message>
    <message>
        <source>step.searches</source>
        <translation>Mencari</translation>
    </message>
    <message>
        <source>step.web-search</source>
        <translation>Mencari di web</translation>
    </message>
    <message>
        <source>step.fetches</source>
        <translation>Mengambil</translation>
    </message>
    <message>
        <source>step.tasks</source>
        <translation>Tugas</translation>
    </message>
    <message>
        <source>step.agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>step.lists</source>
        <translation>Mendaftar</translation>
    </message>
    <message>
        <source>step.notebook</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>step.tests</source>
        <translation>Menguji</translation>
    </message>
</context>
</TS>
