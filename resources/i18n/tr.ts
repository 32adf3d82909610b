<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Kasa meşgul. Password’ün diğer kopyalarını kapatıp yeniden deneyin.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Kasa kilitli.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Kimliğiniz doğrulanmadı, bu yüzden hiçbir şey açılmadı.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Bu bilgisayarda kimliğinizi doğrulayacak parmak izi veya oturum açma parolası yok, bu yüzden kasa kilitli kalıyor.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Kaydedilen kasa okunamadı. Kasaya dokunulmadı ve kilitli kalıyor.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Bu giriş artık yok.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Bu girişin ait olduğu web sitesini veya uygulamayı girin.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Bir parola girin.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Alanlardan biri çok uzun.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Web sitesi, kullanıcı adı ve e-posta adresi satır sonu içeremez.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Notlar çok uzun.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 giriş eşitlendi.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 giriş eşitlendi. %lld giriş yalnızca bu bilgisayarda tutuldu (uygulama adı veya hesap bilgisi yok).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld giriş eşitlendi.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld giriş eşitlendi. %2$lld giriş yalnızca bu bilgisayarda tutuldu (uygulama adı veya hesap bilgisi yok).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Bağlantı kesildi. Yerel girişleriniz ve şifreli kopyanız hâlâ kullanılabilir.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Kurtarma anahtarı 45 saniyeliğine kopyalandı.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Bu klasör kullanılamıyor. Dosya yöneticinizde yeniden bağlayın veya “Klasörü değiştir”i seçin.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Eşitleme tamamlanamadı. Bağlantınızı veya klasörü kontrol edip yeniden deneyin.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Bazı öğeler hâlâ güçlendirilmiş anahtarlık korumasına ihtiyaç duyuyor. Password, kilidi bir sonraki açışınızda yeniden deneyecek.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Kasanız değişti. Son düzenlemelerinizi eklemek için yeniden eşitleyin.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Eşitlenen iki girişin kimliği aynı. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Bu, farklı bir eşitlenmiş kasa. Hesabı veya seçili klasörü kontrol edin.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Diğer cihazınızdaki 44 karakterlik kurtarma anahtarını girin veya yeni bir kasa için anahtar oluşturun.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Bu kasa okunamayan veya yinelenen kayıtlar içeriyor. Hiçbir şey içe aktarılmadı.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Bu anahtar eşitlenmiş kasayı açamadı. Kurtarma anahtarınızı kontrol edin. Eşitlenmiş kopyaya dokunulmadı.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Bu kasa 4 MB eşitleme sınırını aşıyor.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Başka bir cihaz kasayı güncelledi. En son kopyayı birleştirmek için “Şimdi eşitle”ye tıklayın.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Önceki eşitlenmiş kasa bulunamıyor. Dosyayı geri yükleyin veya doğru hedefe yeniden bağlanın.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Eşitleme klasörünüzde bu kasanın çakışan kopyaları var. Yeniden eşitlemeden önce dosya yöneticinizde istediğiniz kopyayı tutun, diğerini kaldırın.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Eşitleme istemciniz kasanızı henüz bu bilgisayara indirmedi. Dosyanın inmesini bekleyin, ardından yeniden “Şimdi eşitle”yi deneyin.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Hesap bu cihaz belirtecini kabul etmedi. Kestravond hesabınızdan yeni bir belirteç alın.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Eşitleme hizmeti isteği tamamlayamadı. Sunucu erişilebilir olduğunda yeniden deneyin.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Denetim çok uzun sürdüğü için durduruldu. Hiçbir bilgi elde edilmedi.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned’a ulaşılamadı. Hiçbir bilgi elde edilmedi.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned şu anda meşgul. Hiçbir bilgi elde edilmedi. Bir dakika sonra yeniden deneyin.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned bir hata döndürdü. Hiçbir bilgi elde edilmedi.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Yanıt okunamadı, bu yüzden sonuç yok.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>parola kasanızın kilidini açmak</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>kayıtlı bir parolayı göstermek</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>kayıtlı bir girişi değiştirmek</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>kayıtlı bir girişi silmek</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>girişleri kasanıza içe aktarmak</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>parola eşitlemeyi yönetmek</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>kayıtlı girişlerinizi eşitlemek</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Klasörü kullan</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Eşitleme klasörü</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond hesabı</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Parola kopyalandı. 60 saniye sonra panodan silinecek.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Kullanıcı adı kopyalandı.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-posta adresi kopyalandı.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopyalanamadı. Yeniden deneyin.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Bu işe yaramadı. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Bu işe yaramadı. Hiçbir şey kaydedilmedi.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Giriş kaydedildi.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Giriş güncellendi.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Giriş silindi.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Bu dosyada giriş bulunamadı.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>İçe aktarılan giriş: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>İçe aktarılan giriş: %d. Tek kullanımlık kodları Kestravond® Authenticator için saklandı.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Denetim çalıştırılamadı.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>https://relay.example.com gibi bir aktarıcı adresi girin.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Bu bir web adresi değil. https://relay.example.com deneyin.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS kullanın. Düz HTTP yalnızca bu bilgisayardaki localhost için kabul edilir.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Kullanıcı adı veya parola eklemeyin. Oturum açma tarayıcıda kalır.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Yol, sorgu veya parça olmadan yalnızca adresi kullanın.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password’ü aç…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Kasayı kilitle</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Onay isteklerini aç</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password’den çık</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Kasanın kilidi açık</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Kasa kilitli</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Girişlerde ara</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Parolayı kopyala</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Girişleri içe aktar…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Parolalarınız şu anda nerede?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Yüklü</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Yüklü değil</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Başka uygulama</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Doğrudan içe aktar</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Dosyayla</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password, bu bilgisayarda %@ içinde kayıtlı girişleri okur.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Anahtarlığınız önce kilidini açmanızı isteyebilir.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ uygulamasını açın.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ öğesini seçin.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Dosyayı masaüstünüze kaydedin.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Buraya dönüp o dosyayı seçin.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Diğer uygulamadan parolalarınızı CSV dosyası olarak dışa aktarın.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Ardından dosyayı silin. Dosyayı açan herkes parolalarınızı okuyabilir.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ içinden içe aktar</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Dosya seç…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ içinde kayıtlı giriş bulunamadı.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>İzin verilmediği için hiçbir şey içe aktarılmadı.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ içinde kayıtlı girişler okunamadı. Bunun yerine dosyayla içe aktarın.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Parolaları eşitle</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Eşitleme yöntemi</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Kullanıcı adı veya e-posta adresi olan web sitesi girişleri eşitlenebilir. Diğer girişler bu bilgisayarda kalır.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Cihazları Kestravond Quorlen’de yönetin</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen’den cihaz belirteci</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Her cihazda, eşitleme istemcinizin güncel tuttuğu aynı eşitleme klasörünü seçin. Yerel bir klasör şifreli dosyayı bu bilgisayarda tutar.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Klasör seç…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Kurtarma anahtarı</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Diğer cihazınızdaki anahtarı kullanın veya ilk eşitlemeniz için bir anahtar oluşturun. Bir kopyasını saklayın. Bağlanmak yeni bir birleştirme başlatır ve başka bir cihazda silinen girişleri geri getirebilir.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Kurtarma anahtarı oluştur</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Anahtarı gizle</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Anahtarı göster</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Anahtarı kopyala</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Değişiklikleri iptal et</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Cihaz belirtecini değiştir…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Klasörü değiştir…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Bağlantıyı kes…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Şimdi eşitle</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Eşitleniyor…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Yeni bir birleştirme başlatılsın mı?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Yeni birleştirme başlat</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Bu bağlantıda farklı veya doğrulanmamış bir kasa var. Bir cihazda silinen girişler diğerinden geri gelebilir.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Bu bilgisayarın bağlantısı kesilsin mi?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Bağlantıyı kes</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Bu işlem, kayıtlı bağlantıyı ve kurtarma anahtarını bu bilgisayardan kaldırır. Yeniden bağlanmak için anahtarın bir kopyasını saklayın.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopyalandı</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Parolayı gizle</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Parolayı göster</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Tahmini güç</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Çok zayıf</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Zayıf</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Güçlü</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Çok güçlü</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Değerlendirilmedi</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Bilinen ihlalleri denetle</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Bu parolayı Have I Been Pwned’da denetleyin. Bilgisayarınızdan yalnızca karma değerinin ilk beş karakteri çıkar.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned ile denetleniyor…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Bu parola bilinen ihlallerde bir kez görüldü. Yeni bir parola seçin ve kullandığınız her yerde değiştirin.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Bu parola bilinen ihlallerde %lld kez görüldü. Yeni bir parola seçin ve kullandığınız her yerde değiştirin.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Bilinen ihlallerde eşleşme yok. Başka sızıntılar yine de olabilir.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Kasa yakında kilitlenecek. Açık tutmak için düzenlemeye devam edin.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Düzenlemeye devam et</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Giriş ekle</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Girişi düzenle</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web sitesi</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Kullanıcı adı</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-posta adresi</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Parola</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Parola oluştur</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Diğer seçenekler</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Simge</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notlar</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Resim seç…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Resmi kaldır</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Bu resim kullanılamadı.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Kasa 5 dakika işlem yapılmazsa kilitlenir. Kaydedilmemiş düzenlemeler kaybolur.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Kilitle</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Koyu</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Ses efektleri</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Aktarıcı URL’si</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Yerel aktarıcıyı kullan</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Ara</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Aramayı temizle</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Eşitle</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Eşleşme yok</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Hesap bilgisi yok</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Bir giriş seçin</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Görmek veya kopyalamak için soldan bir giriş seçin.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Kasanız boş</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Henüz korunacak bir şey yok. Bir giriş ekleyin ve bu kapıya bir iş verin.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Parola gizli</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Tek kullanımlık kod</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator için saklandı.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator’ı edinin</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kullanıcı adını kopyala</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>E-posta adresini kopyala</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Düzenle…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Sil…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>kayıtlı bir parolayı denetlemek</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Bu giriş silinsin mi?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Bu bilgisayardaki kasadan kaldırılır ve geri getirilemez.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Kilidi aç…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Açmak için parmak izinizle veya oturum açma parolanızla doğrulayın.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Açmak için oturum açma parolanızla doğrulayın.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Kimliğinizi doğrulayan yardımcı program bu kurulumda eksik, bu yüzden kasa kilitli kalıyor. Düzeltmek için Kestravond Password'ü yeniden yükleyin.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Ayarlarınız okunamadı, bu nedenle varsayılanlar kullanılıyor ve web sitesi simgeleri Kestravond Password yeniden başlatılana kadar kapalı. Hasarlı dosyanın adı %@ olarak değiştirildi.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Ayarlarınız okunamadı, bu nedenle varsayılanlar kullanılıyor ve web sitesi simgeleri Kestravond Password yeniden başlatılana kadar kapalı. Ayar dosyası olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Web sitesi simgeleri ayarı okunamadı, bu nedenle web sitesi simgeleri Kestravond Password yeniden başlatılana kadar kapalı.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Anahtarlık kilitli. Kilidini açıp yeniden deneyin. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Kasa öğesi anahtarlıkta yok. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Bu arada başka bir program anahtarlıktaki kasayı değiştirdi. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Kullanılabilir bir anahtarlık hizmeti yok. Bir tane başlatıp yeniden deneyin. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Anahtarlık zamanında yanıt vermedi. Biraz sonra yeniden deneyin. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Disk dolu olduğu için anahtarlık kaydedemedi. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Anahtarlık isteği tamamlayamadı. Daha sonra yeniden deneyin. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Anahtarlık isteği reddetti. Hiçbir şey değiştirilmedi.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password %@ istiyor.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kayıtlı bir parolayı kopyalamak</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>kayıtlı bir girişi düzenlemek</translation>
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
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Dosya</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Giriş ekle</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Girişleri içe aktar…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Düzen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Yinele</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Yapıştır</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Pencere</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Onay istekleri açılamadı</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Hiçbir tarayıcı %@ adresini açmadı. Aktarıcı URL’sini ve varsayılan tarayıcınızı kontrol edin.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Bu dosya okunamadı.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Bu dosya okunamayacak kadar büyük ya da çok derin iç içe geçmiş olduğundan hiçbir şey içe aktarılmadı.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Dillerde ara</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Cihaz dilini kullan</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Eşleşen dil yok</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Parola kasanız</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Web sitesi girişlerinizi buraya kaydedin. İhtiyaç duyduğunuzda kasanızı cihazınızla açın.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Her oturum açmayı siz onaylarsınız</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Bir asistan oturum açmak istediğinde, karar vermeden önce web sitesini, hesabı ve görevi gözden geçirin.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>İlk girişinizi kaydedin</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Kasanızı açın ve “Giriş ekle”yi seçin. Kaydederken bir parola girebilir veya oluşturabilirsiniz.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Tekrar hoş geldiniz</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Adım %1$@ / %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Kasayı aç</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Kasa kapısını aç</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Tanıtımı geç</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Sesi kapat</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Sesi aç</translation>
        </message>
    </context>
</TS>
