<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Brankas sedang sibuk. Tutup salinan Password lainnya, lalu coba lagi.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Brankas terkunci.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Anda tidak terverifikasi, jadi tidak ada yang dibuka.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Komputer ini tidak memiliki sidik jari atau kata sandi login untuk memverifikasi Anda, jadi brankas tetap terkunci.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Brankas yang tersimpan tidak dapat dibaca. Brankas dibiarkan utuh dan tetap terkunci.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Login tersebut sudah tidak ada.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Masukkan situs web atau aplikasi untuk login ini.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Masukkan kata sandi.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Salah satu kolom terlalu panjang.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Situs web, nama pengguna, dan alamat email tidak boleh berisi baris baru.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Catatan terlalu panjang.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login disinkronkan.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login disinkronkan. %lld disimpan hanya di komputer ini (nama aplikasi atau tanpa detail akun).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld login disinkronkan.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld login disinkronkan. %2$lld disimpan hanya di komputer ini (nama aplikasi atau tanpa detail akun).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Koneksi diputus. Login lokal dan salinan terenkripsi Anda masih tersedia.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Kunci pemulihan disalin selama 45 detik.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Folder ini tidak tersedia. Sambungkan lagi di pengelola berkas atau pilih “Ganti folder”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Sinkronisasi tidak dapat diselesaikan. Periksa koneksi atau folder Anda, lalu coba lagi.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Beberapa item masih memerlukan perlindungan ring kunci yang ditingkatkan. Password akan mencoba lagi saat Anda membuka kunci berikutnya.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Brankas Anda berubah. Sinkronkan lagi untuk menyertakan suntingan terbaru.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dua login tersinkron memiliki ID yang sama. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Ini brankas tersinkron yang berbeda. Periksa akun atau folder yang dipilih.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Masukkan kunci pemulihan 44 karakter dari perangkat Anda yang lain, atau buat kunci untuk brankas baru.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Brankas ini berisi catatan yang tidak terbaca atau duplikat. Tidak ada yang diimpor.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Kunci ini tidak dapat membuka brankas tersinkron. Periksa kunci pemulihan Anda. Salinan tersinkron tetap di tempatnya.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Brankas ini melebihi batas sinkronisasi 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Perangkat lain memperbarui brankas. Klik “Sinkronkan sekarang” untuk menggabungkan salinan terbaru.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Brankas tersinkron sebelumnya tidak ada. Pulihkan berkasnya atau sambungkan lagi ke tujuan yang benar.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Folder sinkron Anda berisi salinan brankas ini yang saling bertentangan. Simpan salinan yang Anda inginkan di pengelola berkas dan hapus yang lain sebelum menyinkronkan lagi.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Klien sinkronisasi Anda belum mengunduh brankas ke komputer ini. Biarkan berkas selesai diunduh, lalu coba “Sinkronkan sekarang” lagi.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Akun tidak menerima token perangkat ini. Dapatkan token baru di akun Kestravond Anda.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Layanan sinkronisasi tidak dapat menyelesaikan permintaan. Coba lagi saat server tersedia.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Pemeriksaan terlalu lama dan dihentikan. Tidak ada informasi yang diperoleh.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned tidak dapat dihubungi. Tidak ada informasi yang diperoleh.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned sedang sibuk. Tidak ada informasi yang diperoleh. Coba lagi dalam satu menit.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned mengembalikan galat. Tidak ada informasi yang diperoleh.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Jawaban tidak dapat dibaca, jadi tidak ada hasil.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>membuka kunci brankas kata sandi Anda</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>menampilkan kata sandi tersimpan</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>mengubah login tersimpan</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>menghapus login tersimpan</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>mengimpor login ke brankas Anda</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>mengelola sinkronisasi kata sandi</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>menyinkronkan login tersimpan Anda</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Gunakan folder</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Folder sinkron</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Akun Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Kata sandi disalin. Kata sandi akan dihapus dari papan klip dalam 60 detik.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nama pengguna disalin.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Alamat email disalin.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Tidak dapat menyalin. Coba lagi.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Gagal. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Gagal. Tidak ada yang disimpan.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login disimpan.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login diperbarui.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login dihapus.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Tidak ada login yang ditemukan di berkas itu.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Login diimpor: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Login diimpor: %d. Kode sekali pakainya disimpan untuk Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Pemeriksaan tidak dapat dijalankan.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Masukkan alamat relai, misalnya https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Itu bukan alamat web. Coba https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Gunakan HTTPS. HTTP biasa hanya diterima untuk localhost di komputer ini.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Jangan sertakan nama pengguna atau kata sandi. Proses masuk tetap di browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Gunakan alamatnya saja, tanpa jalur, kueri, atau fragmen.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Buka Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Kunci Brankas</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Buka Kotak Persetujuan</translation>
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
            <translation>Brankas tidak terkunci</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Brankas terkunci</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Cari login</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Salin kata sandi</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Impor Login…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Di mana kata sandi Anda sekarang?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Terpasang</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Tidak terpasang</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Aplikasi lain</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Impor langsung</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Dengan berkas</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password membaca login yang tersimpan di %@ pada komputer ini.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Ring kunci Anda mungkin meminta Anda membukanya terlebih dahulu.</translation>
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
            <translation>Simpan berkas ke Desktop Anda.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kembali ke sini dan pilih berkas tersebut.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Ekspor kata sandi Anda sebagai berkas CSV dari aplikasi lain.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Buka</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Hapus berkas setelahnya. Siapa pun yang membukanya dapat membaca kata sandi Anda.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Impor dari %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Pilih Berkas…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Tidak ada login tersimpan yang ditemukan di %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Izin tidak diberikan, jadi tidak ada yang diimpor.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Login yang tersimpan di %@ tidak dapat dibaca. Impor dengan berkas saja.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sinkronkan kata sandi</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Selesai</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sinkronkan dengan</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Login situs web yang memiliki nama pengguna atau alamat email dapat disinkronkan. Login lain tetap di komputer ini.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kelola perangkat di Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token perangkat dari Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Pilih folder sinkron yang sama di setiap perangkat, yang selalu diselaraskan oleh klien sinkronisasi Anda. Folder lokal menyimpan berkas terenkripsi di komputer ini.</translation>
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
            <translation>Gunakan kunci dari perangkat Anda yang lain, atau buat kunci untuk sinkronisasi pertama. Simpan salinannya. Menyambungkan akan memulai penggabungan baru dan dapat memulihkan login yang dihapus di perangkat lain.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Buat kunci pemulihan</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Sembunyikan kunci</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Tampilkan kunci</translation>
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
            <translation>Ganti token perangkat…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Ganti folder…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Putuskan…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sinkronkan sekarang</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Menyinkronkan…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Mulai penggabungan baru?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Mulai penggabungan baru</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Koneksi ini memiliki brankas yang berbeda atau belum diverifikasi. Login yang dihapus di satu perangkat dapat dipulihkan dari perangkat lainnya.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Putuskan komputer ini?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Putuskan</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Tindakan ini menghapus koneksi tersimpan dan kunci pemulihan dari komputer ini. Simpan salinan kunci untuk menyambung kembali.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Disalin</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Sembunyikan kata sandi</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Tampilkan kata sandi</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Perkiraan kekuatan</translation>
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
            <translation>Cukup</translation>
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
            <translation>Belum dinilai</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Periksa Kebocoran Diketahui</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Periksa kata sandi ini di Have I Been Pwned. Hanya lima karakter pertama dari hash-nya yang keluar dari komputer Anda.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Memeriksa dengan Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Kata sandi ini pernah muncul sekali dalam kebocoran yang diketahui. Pilih kata sandi baru dan ganti di mana pun Anda menggunakannya.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Kata sandi ini pernah muncul %lld kali dalam kebocoran yang diketahui. Pilih kata sandi baru dan ganti di mana pun Anda menggunakannya.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Tidak ada kecocokan dalam kebocoran yang diketahui. Paparan lain masih mungkin terjadi.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Brankas akan segera terkunci. Lanjutkan menyunting agar tetap terbuka.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Lanjutkan menyunting</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tambah Login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Sunting Login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Situs web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nama pengguna</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Alamat email</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Kata sandi</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Buat kata sandi</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Opsi lainnya</translation>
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
            <translation>Catatan</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Pilih gambar…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Hapus gambar</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Gambar itu tidak dapat digunakan.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Brankas terkunci setelah 5 menit tidak ada aktivitas. Suntingan yang belum disimpan akan hilang.</translation>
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
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Terang</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Gelap</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efek suara</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL relai</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Gunakan Relai Lokal</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cari</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Hapus pencarian</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sinkronkan</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Tidak ada yang cocok</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Tanpa detail akun</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Pilih login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Pilih login di sebelah kiri untuk melihat atau menyalinnya.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Brankas Anda kosong</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Belum ada yang perlu dijaga. Tambahkan login dan beri pintu ini pekerjaan.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Kata sandi disembunyikan</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Kode sekali pakai</translation>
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
            <translation>Salin alamat email</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Sunting…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Hapus…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>memeriksa kata sandi tersimpan</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Hapus login ini?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Login ini dihapus dari brankas di komputer ini dan tidak dapat dikembalikan.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Buka Kunci…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifikasi dengan sidik jari atau kata sandi login Anda untuk membukanya.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifikasi dengan kata sandi login Anda untuk membukanya.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Program pembantu yang memverifikasi Anda tidak ada di instalasi ini, jadi brankas tetap terkunci. Instal ulang Kestravond Password untuk memperbaikinya.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Pengaturan Anda tidak dapat dibaca, jadi pengaturan bawaan digunakan dan ikon situs web dinonaktifkan sampai Kestravond Password dimulai lagi. File yang rusak diganti namanya menjadi %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Pengaturan Anda tidak dapat dibaca, jadi pengaturan bawaan digunakan dan ikon situs web dinonaktifkan sampai Kestravond Password dimulai lagi. File pengaturan dibiarkan apa adanya.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Pengaturan ikon situs web tidak dapat dibaca, jadi ikon situs web dinonaktifkan sampai Kestravond Password dimulai lagi.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Ring kunci terkunci. Buka kuncinya lalu coba lagi. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Item brankas tidak ada di ring kunci. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Program lain telah mengubah brankas di ring kunci sementara itu. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Tidak ada layanan ring kunci yang tersedia. Jalankan salah satunya lalu coba lagi. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Ring kunci tidak menjawab tepat waktu. Coba lagi sebentar lagi. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Ring kunci tidak dapat menyimpan karena disk penuh. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Ring kunci tidak dapat menyelesaikan permintaan. Coba lagi nanti. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Ring kunci menolak permintaan. Tidak ada yang diubah.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password ingin %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>menyalin kata sandi tersimpan</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>mengedit login tersimpan</translation>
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
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Berkas</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tambah Login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Impor Login…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Sunting</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Urungkan</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ulangi</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Potong</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Tempel</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Pilih Semua</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Jendela</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Kotak persetujuan tidak dapat dibuka</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Tidak ada browser yang menerima %@. Periksa URL relai dan browser bawaan Anda.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Berkas itu tidak dapat dibaca.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Berkas itu terlalu besar atau bersarang terlalu dalam untuk dibaca, jadi tidak ada yang diimpor.</translation>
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
            <translation>Gunakan bahasa perangkat</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Tidak ada bahasa yang cocok</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Brankas kata sandi Anda</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Simpan login situs web Anda di sini. Buka brankas dengan perangkat Anda saat Anda membutuhkannya.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Anda menyetujui setiap proses masuk</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Saat asisten meminta untuk masuk, tinjau situs web, akun, dan tugasnya sebelum Anda memutuskan.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Simpan login pertama Anda</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Buka brankas Anda dan pilih “Tambah Login”. Anda dapat memasukkan kata sandi atau membuatnya saat menyimpan.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Selamat datang kembali</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Langkah %1$@ dari %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Buka brankas</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Buka pintu brankas</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Lewati pengenalan</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Bisukan audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Aktifkan audio</translation>
        </message>
    </context>
</TS>
