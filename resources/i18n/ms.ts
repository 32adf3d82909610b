<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Bilik kebal sedang sibuk. Tutup salinan Password yang lain dan cuba lagi.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Bilik kebal dikunci.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Anda tidak disahkan, jadi tiada apa-apa yang dibuka.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Komputer ini tiada cap jari atau kata laluan log masuk untuk mengesahkan anda, jadi bilik kebal kekal dikunci.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Bilik kebal yang disimpan tidak dapat dibaca. Ia dibiarkan tanpa diubah dan kekal dikunci.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Log masuk itu tidak wujud lagi.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Masukkan laman web atau apl untuk log masuk ini.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Masukkan kata laluan.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Salah satu medan terlalu panjang.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Laman web, nama pengguna dan alamat e-mel tidak boleh mengandungi pemisah baris.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Nota terlalu panjang.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 log masuk disegerakkan.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 log masuk disegerakkan. %lld disimpan pada komputer ini sahaja (nama apl atau tiada butiran akaun).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld log masuk disegerakkan.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld log masuk disegerakkan. %2$lld disimpan pada komputer ini sahaja (nama apl atau tiada butiran akaun).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Sambungan diputuskan. Log masuk setempat dan salinan tersulit anda masih tersedia.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Kunci pemulihan disalin selama 45 saat.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Folder ini tidak tersedia. Sambungkan semula dalam pengurus fail atau pilih “Tukar folder”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Penyegerakan tidak dapat diselesaikan. Semak sambungan atau folder anda dan cuba lagi.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Sesetengah item masih memerlukan perlindungan gelang kunci yang dinaik taraf. Password akan mencuba lagi apabila anda membuka kunci seterusnya.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Bilik kebal anda telah berubah. Segerakkan sekali lagi untuk menyertakan suntingan terkini anda.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dua log masuk yang disegerakkan mempunyai ID yang sama. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Ini bilik kebal segerak yang berbeza. Semak akaun atau folder yang dipilih.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Masukkan kunci pemulihan 44 aksara daripada peranti anda yang lain, atau cipta kunci untuk bilik kebal baharu.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Bilik kebal ini mengandungi rekod yang tidak boleh dibaca atau pendua. Tiada apa-apa yang diimport.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Kunci ini tidak dapat membuka bilik kebal segerak. Semak kunci pemulihan anda. Salinan segerak dibiarkan di tempatnya.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Bilik kebal ini melebihi had penyegerakan 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Peranti lain telah mengemas kini bilik kebal. Klik “Segerakkan sekarang” untuk menggabungkan salinan terkini.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Bilik kebal segerak sebelumnya tiada. Pulihkan fail atau sambung semula ke destinasi yang betul.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Folder segerak anda mempunyai salinan bilik kebal ini yang bercanggah. Simpan salinan yang anda mahu dalam pengurus fail dan buang yang lain sebelum menyegerakkan semula.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Klien penyegerakan anda belum memuat turun bilik kebal ke komputer ini. Biarkan fail dimuat turun, kemudian cuba “Segerakkan sekarang” sekali lagi.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Akaun tidak menerima token peranti ini. Dapatkan token baharu dalam akaun Kestravond anda.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Perkhidmatan penyegerakan tidak dapat melengkapkan permintaan. Cuba lagi apabila pelayan tersedia.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Semakan mengambil masa terlalu lama dan dihentikan. Tiada maklumat diperoleh.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned tidak dapat dihubungi. Tiada maklumat diperoleh.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned sedang sibuk. Tiada maklumat diperoleh. Cuba lagi dalam seminit.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned mengembalikan ralat. Tiada maklumat diperoleh.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Jawapan tidak dapat dibaca, jadi tiada keputusan.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>membuka kunci bilik kebal kata laluan anda</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>menunjukkan kata laluan yang disimpan</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>menukar log masuk yang disimpan</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>memadam log masuk yang disimpan</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>mengimport log masuk ke dalam bilik kebal anda</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>mengurus penyegerakan kata laluan</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>menyegerakkan log masuk yang disimpan</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Guna folder</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Folder segerak</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Akaun Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Kata laluan disalin. Ia akan dikosongkan daripada papan keratan dalam 60 saat.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nama pengguna disalin.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Alamat e-mel disalin.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Tidak dapat menyalin. Cuba lagi.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Tidak berjaya. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Tidak berjaya. Tiada apa-apa yang disimpan.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Log masuk disimpan.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Log masuk dikemas kini.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Log masuk dipadam.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Tiada log masuk ditemui dalam fail itu.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Log masuk diimport: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Log masuk diimport: %d. Kod sekali guna mereka disimpan untuk Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Semakan tidak dapat dijalankan.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Masukkan alamat geganti, contohnya https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Itu bukan alamat web. Cuba https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Gunakan HTTPS. HTTP biasa hanya diterima untuk localhost pada komputer ini.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Jangan sertakan nama pengguna atau kata laluan. Proses log masuk berlaku dalam pelayar.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Gunakan alamat sahaja, tanpa laluan, pertanyaan atau serpihan.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Buka Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Kunci Bilik Kebal</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Buka Peti Kelulusan</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Keluar dari Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Bilik kebal dibuka kunci</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Bilik kebal dikunci</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Cari log masuk</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Salin kata laluan</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Import Log Masuk…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Di manakah kata laluan anda sekarang?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Dipasang</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Tidak dipasang</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Apl lain</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Import terus</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Dengan fail</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password membaca log masuk yang disimpan dalam %@ pada komputer ini.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Gelang kunci anda mungkin meminta anda membukanya dahulu.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Buka %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Pilih %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Simpan fail ke Desktop anda.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kembali ke sini dan pilih fail itu.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Eksport kata laluan anda sebagai fail CSV daripada apl lain.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Buka</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Padam fail selepas itu. Sesiapa yang membukanya boleh membaca kata laluan anda.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Import daripada %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Pilih Fail…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Tiada log masuk yang disimpan ditemui dalam %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Kebenaran tidak diberikan, jadi tiada apa-apa yang diimport.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Log masuk yang disimpan dalam %@ tidak dapat dibaca. Import dengan fail sebaliknya.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Segerakkan kata laluan</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Selesai</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Segerakkan menggunakan</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Log masuk laman web yang mempunyai nama pengguna atau alamat e-mel boleh disegerakkan. Log masuk lain kekal pada komputer ini.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Urus peranti dalam Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token peranti daripada Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Pilih folder segerak yang sama pada setiap peranti, iaitu folder yang sentiasa diselaraskan oleh klien penyegerakan anda. Folder setempat menyimpan fail tersulit pada komputer ini.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Pilih folder…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Kunci pemulihan</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Gunakan kunci daripada peranti anda yang lain, atau cipta kunci untuk penyegerakan pertama anda. Simpan salinannya. Menyambung akan memulakan gabungan baharu dan boleh memulihkan log masuk yang dipadam pada peranti lain.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Cipta kunci pemulihan</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Sembunyikan kunci</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Tunjukkan kunci</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Salin kunci</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Batalkan perubahan</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Tukar token peranti…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Tukar folder…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Putuskan sambungan…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Segerakkan sekarang</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Menyegerakkan…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Mulakan gabungan baharu?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Mulakan gabungan baharu</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Sambungan ini mempunyai bilik kebal yang berbeza atau belum disahkan. Log masuk yang dipadam pada satu peranti boleh dipulihkan daripada peranti lain.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Putuskan sambungan komputer ini?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Putuskan sambungan</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Tindakan ini membuang sambungan yang disimpan dan kunci pemulihan daripada komputer ini. Simpan salinan kunci untuk menyambung semula.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Disalin</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Sembunyikan kata laluan</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Tunjukkan kata laluan</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Anggaran kekuatan</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Sangat lemah</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Lemah</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Sederhana</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Kuat</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Sangat kuat</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Tidak dinilai</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Semak Kebocoran Diketahui</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Semak kata laluan ini dengan Have I Been Pwned. Hanya lima aksara pertama cincangnya yang keluar dari komputer anda.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Menyemak dengan Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Kata laluan ini pernah muncul sekali dalam kebocoran data yang diketahui. Pilih kata laluan baharu dan tukarkannya di mana-mana sahaja anda menggunakannya.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Kata laluan ini pernah muncul %lld kali dalam kebocoran data yang diketahui. Pilih kata laluan baharu dan tukarkannya di mana-mana sahaja anda menggunakannya.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Tiada padanan dalam kebocoran data yang diketahui. Pendedahan lain masih mungkin berlaku.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Bilik kebal akan dikunci sebentar lagi. Teruskan menyunting untuk memastikannya terbuka.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Teruskan menyunting</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tambah Log Masuk</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Sunting Log Masuk</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Laman web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nama pengguna</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Alamat e-mel</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Kata laluan</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Jana kata laluan</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Lagi pilihan</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Pilih gambar…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Buang gambar</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Gambar itu tidak dapat digunakan.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Bilik kebal dikunci selepas 5 minit tanpa aktiviti. Suntingan yang belum disimpan akan hilang.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Kunci</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Tetapan</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Penampilan</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Cerah</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Gelap</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Kesan bunyi</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL geganti</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Guna Geganti Setempat</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cari</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Kosongkan carian</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Segerak</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Tiada padanan</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Tiada butiran akaun</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Pilih log masuk</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Pilih log masuk di sebelah kiri untuk melihat atau menyalinnya.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Bilik kebal anda kosong</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Belum ada apa-apa untuk dijaga. Tambah log masuk dan beri pintu ini tugas.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Kata laluan disembunyikan</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Kod sekali guna</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Disimpan untuk Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Dapatkan Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Salin nama pengguna</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Salin alamat e-mel</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Sunting…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Padam…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>menyemak kata laluan yang disimpan</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Padam log masuk ini?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Ia dibuang daripada bilik kebal komputer ini dan tidak boleh dikembalikan.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Padam</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Buka Kunci…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Sahkan dengan cap jari atau kata laluan log masuk anda untuk membukanya.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Sahkan dengan kata laluan log masuk anda untuk membukanya.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Teruskan</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Program pembantu yang mengesahkan anda tiada dalam pemasangan ini, jadi peti besi kekal berkunci. Pasang semula Kestravond Password untuk membetulkannya.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Tetapan anda tidak dapat dibaca, jadi tetapan lalai digunakan dan ikon laman web dimatikan sehingga Kestravond Password dimulakan semula. Fail yang rosak telah dinamakan semula kepada %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Tetapan anda tidak dapat dibaca, jadi tetapan lalai digunakan dan ikon laman web dimatikan sehingga Kestravond Password dimulakan semula. Fail tetapan dibiarkan seperti asalnya.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Tetapan ikon laman web tidak dapat dibaca, jadi ikon laman web dimatikan sehingga Kestravond Password dimulakan semula.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Gelang kunci dikunci. Buka kuncinya dan cuba lagi. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Item bilik kebal tiada dalam gelang kunci. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Program lain telah mengubah bilik kebal dalam gelang kunci sementara itu. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Tiada perkhidmatan gelang kunci tersedia. Mulakan satu dan cuba lagi. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Gelang kunci tidak menjawab tepat pada masanya. Cuba lagi sebentar nanti. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Gelang kunci tidak dapat menyimpan kerana cakera penuh. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Gelang kunci tidak dapat melengkapkan permintaan. Cuba lagi kemudian. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Gelang kunci menolak permintaan. Tiada apa-apa yang diubah.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password mahu %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>menyalin kata laluan yang disimpan</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>mengedit log masuk yang disimpan</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Tetapan</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fail</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tambah Log Masuk</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Import Log Masuk…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Sunting</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Buat Asal</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Buat Semula</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Potong</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Tampal</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Pilih Semua</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Tetingkap</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Peti kelulusan tidak dapat dibuka</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Tiada pelayar yang menerima %@. Semak URL geganti dan pelayar lalai anda.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Fail itu tidak dapat dibaca.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Fail itu terlalu besar atau bersarang terlalu dalam untuk dibaca, jadi tiada apa-apa yang diimport.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Bahasa</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Cari bahasa</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Guna bahasa peranti</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Tiada bahasa yang sepadan</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Bilik kebal kata laluan anda</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Simpan log masuk laman web anda di sini. Buka bilik kebal dengan peranti anda apabila anda memerlukannya.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Anda meluluskan setiap permintaan log masuk</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Apabila pembantu meminta untuk log masuk, semak laman web, akaun dan tugasnya sebelum anda membuat keputusan.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Simpan log masuk pertama anda</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Buka bilik kebal anda dan pilih “Tambah Log Masuk”. Anda boleh memasukkan kata laluan atau menjananya semasa menyimpan.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Selamat kembali</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Langkah %1$@ daripada %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Teruskan</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Buka bilik kebal</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Buka pintu bilik kebal</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Langkau pengenalan</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Redamkan audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Dayakan audio</translation>
        </message>
    </context>
</TS>
