<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>A széf foglalt. Zárja be a Kestravond Password többi megnyitott példányát, és próbálja újra.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>A széf zárolva van.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>A személyazonossága nem lett megerősítve, így semmi sem nyílt meg.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Ezen a számítógépen nincs ujjlenyomat vagy bejelentkezési jelszó, amellyel megerősíthetné a személyazonosságát, így a széf zárolva marad.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>A mentett széf nem olvasható. Érintetlenül maradt, és a széf zárolva marad.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Ez a bejelentkezés már nem létezik.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Adja meg a webhelyet vagy alkalmazást, amelyhez ez a bejelentkezés tartozik.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Adjon meg egy jelszót.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Az egyik mező túl hosszú.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>A webhely, a felhasználónév és az e-mail-cím nem tartalmazhat sortörést.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>A jegyzetek túl hosszúak.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 bejelentkezés szinkronizálva.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 bejelentkezés szinkronizálva. %lld csak ezen a számítógépen maradt (alkalmazásnév vagy hiányzó fiókadatok).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld bejelentkezés szinkronizálva.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld bejelentkezés szinkronizálva. %2$lld csak ezen a számítógépen maradt (alkalmazásnév vagy hiányzó fiókadatok).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Kapcsolat bontva. A helyi bejelentkezései és a titkosított másolat továbbra is elérhetők.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Helyreállítási kulcs másolva 45 másodpercre.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Ez a mappa nem érhető el. Csatlakoztassa újra a fájlkezelőben, vagy válassza a „Mappa módosítása” lehetőséget.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>A szinkronizálás nem fejeződött be. Ellenőrizze a kapcsolatot vagy a mappát, és próbálja újra.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Néhány elem még továbbfejlesztett kulcstartó-védelmet igényel. A Kestravond Password a következő feloldáskor újra megpróbálja.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>A széf megváltozott. Szinkronizáljon újra, hogy a legutóbbi módosítások is bekerüljenek.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Két szinkronizált bejelentkezésnek azonos az azonosítója. Semmi sem változott.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Ez egy másik szinkronizált széf. Ellenőrizze a fiókot vagy a kiválasztott mappát.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Adja meg a másik eszközén lévő 44 karakteres helyreállítási kulcsot, vagy hozzon létre kulcsot egy új széfhez.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Ez a széf olvashatatlan vagy ismétlődő rekordokat tartalmaz. Semmi sem lett importálva.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Ezzel a kulccsal nem nyitható meg a szinkronizált széf. Ellenőrizze a helyreállítási kulcsot. A szinkronizált másolat változatlan maradt.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Ez a széf meghaladja a 4 MB-os szinkronizálási korlátot.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Egy másik eszköz frissítette a széfet. Kattintson a „Szinkronizálás most” gombra a legújabb másolat egyesítéséhez.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Az előző szinkronizált széf hiányzik. Állítsa vissza a fájlt, vagy csatlakozzon újra a megfelelő célhelyhez.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>A szinkronizált mappában ütköző másolatok vannak ebből a széfből. A fájlkezelőben tartsa meg a kívánt másolatot, a másikat pedig távolítsa el, mielőtt újra szinkronizál.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>A szinkronizálóprogram még nem töltötte le a széfet erre a számítógépre. Várja meg, amíg letölti a fájlt, majd próbálja újra a „Szinkronizálás most” gombbal.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>A fiók nem fogadta el ezt az eszköztokent. Kérjen új tokent a Kestravond-fiókjában.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>A szinkronizálási szolgáltatás nem tudta teljesíteni a kérést. Próbálja újra, amikor a kiszolgáló elérhető.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Az ellenőrzés túl sokáig tartott, ezért leállt. Nincs eredmény.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>A Have I Been Pwned nem érhető el. Nincs eredmény.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>A Have I Been Pwned most túlterhelt. Nincs eredmény. Próbálja újra egy perc múlva.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>A Have I Been Pwned hibát adott vissza. Nincs eredmény.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>A válasz nem olvasható, így nincs eredmény.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>jelszószéf feloldása</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>mentett jelszó megjelenítése</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>mentett bejelentkezés módosítása</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>mentett bejelentkezés törlése</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>bejelentkezések importálása a széfbe</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>jelszószinkronizálás kezelése</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>mentett bejelentkezések szinkronizálása</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Mappa használata</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Szinkronizált mappa</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-fiók</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Jelszó másolva. 60 másodperc múlva törlődik a vágólapról.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Felhasználónév másolva.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-mail-cím másolva.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>A másolás nem sikerült. Próbálja újra.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Ez nem sikerült. Semmi sem változott.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Ez nem sikerült. Semmi sem lett mentve.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Bejelentkezés mentve.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Bejelentkezés frissítve.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Bejelentkezés törölve.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Ebben a fájlban nem található bejelentkezés.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importált bejelentkezések: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importált bejelentkezések: %d. Az egyszeri kódjaik a Kestravond® Authenticator számára megmaradnak.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Az ellenőrzés nem futtatható.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Adja meg a közvetítő címét, például: https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Ez nem webcím. Próbálja ezt: https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Használjon HTTPS-t. Titkosítatlan HTTP csak localhosthoz fogadható el ezen a számítógépen.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Hagyja ki a felhasználónevet és a jelszót. A bejelentkezés a böngészőben történik.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Csak a címet adja meg, útvonal, lekérdezés és töredék nélkül.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password megnyitása…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Széf zárolása</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Jóváhagyási postafiók megnyitása</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kilépés a Kestravond Passwordből</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Széf feloldva</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Széf zárolva</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Bejelentkezések keresése</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Másolás</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Jelszó másolása</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Bejelentkezések importálása…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Hol vannak most a jelszavai?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Telepítve</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nincs telepítve</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Más alkalmazás</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Közvetlen importálás</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Fájllal</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>A Kestravond® Password beolvassa a(z) %@ által ezen a számítógépen mentett bejelentkezéseket.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Előfordulhat, hogy a kulcstartó először a feloldását kéri.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Nyissa meg: %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Válassza a következőt: %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Mentse a fájlt az asztalra.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Térjen vissza ide, és válassza ki azt a fájlt.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exportálja a jelszavait CSV-fájlba a másik alkalmazásból.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Megnyitás</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Utána törölje a fájlt. Bárki, aki megnyitja, elolvashatja a jelszavait.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importálás innen: %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Fájl kiválasztása…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Nem található mentett bejelentkezés itt: %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Nem kapott engedélyt, így semmi sem lett importálva.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>A(z) %@ által mentett bejelentkezések nem olvashatók. Importáljon inkább fájllal.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Jelszavak szinkronizálása</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Szinkronizálás módja</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>A felhasználónévvel vagy e-mail-címmel rendelkező webhelyes bejelentkezések szinkronizálhatók. A többi bejelentkezés ezen a számítógépen marad.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Eszközök kezelése a Kestravond Quorlenben</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Eszköztoken a Kestravond Quorlenből</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Minden eszközön ugyanazt a szinkronizált mappát válassza, amelyet a szinkronizálóprogram naprakészen tart. Helyi mappa esetén a titkosított fájl ezen a számítógépen marad.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Mappa kiválasztása…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Helyreállítási kulcs</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Használja a másik eszközén lévő kulcsot, vagy hozzon létre kulcsot az első szinkronizáláshoz. Őrizzen meg róla másolatot. A csatlakozás új egyesítést indít, és visszaállíthat más eszközön törölt bejelentkezéseket.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Helyreállítási kulcs létrehozása</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Kulcs elrejtése</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Kulcs megjelenítése</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kulcs másolása</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Módosítások elvetése</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Eszköztoken módosítása…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Mappa módosítása…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Leválasztás…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Szinkronizálás most</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Szinkronizálás…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Új egyesítést indít?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Új egyesítés indítása</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Ez a kapcsolat egy másik vagy nem ellenőrzött széfhez tartozik. Az egyik eszközön törölt bejelentkezések visszaállhatnak a másikról.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Leválasztja ezt a számítógépet?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Leválasztás</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Ez eltávolítja a mentett kapcsolatot és a helyreállítási kulcsot erről a számítógépről. Az újracsatlakozáshoz őrizzen meg egy másolatot a kulcsról.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Másolva</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Jelszó elrejtése</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Jelszó megjelenítése</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Becsült erősség</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Nagyon gyenge</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Gyenge</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Közepes</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Erős</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Nagyon erős</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Nincs értékelve</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Ismert adatszivárgások ellenőrzése</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>A jelszó ellenőrzése a Have I Been Pwned szolgáltatásban. A hash-nek csak az első öt karaktere hagyja el a számítógépét.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Ellenőrzés a Have I Been Pwned szolgáltatásban…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Ez a jelszó egyszer szerepelt ismert adatszivárgásokban. Válasszon új jelszót, és módosítsa mindenhol, ahol használja.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Ez a jelszó %lld alkalommal szerepelt ismert adatszivárgásokban. Válasszon új jelszót, és módosítsa mindenhol, ahol használja.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Nincs találat az ismert adatszivárgásokban. Más módon azonban kiszivároghatott.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>A széf hamarosan zárolódik. A nyitva tartáshoz folytassa a szerkesztést.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Szerkesztés folytatása</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Bejelentkezés hozzáadása</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Bejelentkezés szerkesztése</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Webhely</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Felhasználónév</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mail-cím</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Jelszó</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Jelszó generálása</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>További beállítások</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Név</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Jegyzetek</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Kép kiválasztása…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Kép eltávolítása</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>A kép nem használható.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>A széf 5 perc tétlenség után zárolódik. A nem mentett módosítások elvesznek.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Mentés</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Zárolás</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Megjelenés</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Rendszer</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Világos</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sötét</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Hangeffektusok</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Közvetítő URL-je</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Helyi közvetítő használata</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Keresés</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Keresés törlése</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Szinkronizálás</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nincs találat</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Nincsenek fiókadatok</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Válasszon bejelentkezést</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Válasszon egy bejelentkezést a bal oldalon a megtekintéshez vagy másoláshoz.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>A széf üres</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Még nincs mit őrizni. Adjon hozzá egy bejelentkezést, és adjon munkát ennek az ajtónak.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Jelszó elrejtve</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Egyszeri kód</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>A Kestravond® Authenticator számára megőrizve.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator beszerzése</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Felhasználónév másolása</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>E-mail-cím másolása</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Szerkesztés…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Törlés…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>mentett jelszó ellenőrzése</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Törli ezt a bejelentkezést?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Törlődik a számítógép széfjéből, és nem állítható vissza.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Feloldás…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>A megnyitáshoz igazolja magát ujjlenyomattal vagy a bejelentkezési jelszavával.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>A megnyitáshoz igazolja magát a bejelentkezési jelszavával.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Ebből a telepítésből hiányzik a személyazonosságát ellenőrző segédprogram, ezért a széf zárva marad. A javításhoz telepítse újra a Kestravond Passwordot.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>A beállításait nem sikerült beolvasni, ezért az alapértelmezések vannak érvényben, és a webhelyikonok ki vannak kapcsolva a Kestravond Password következő indításáig. A sérült fájl új neve: %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>A beállításait nem sikerült beolvasni, ezért az alapértelmezések vannak érvényben, és a webhelyikonok ki vannak kapcsolva a Kestravond Password következő indításáig. A beállításfájl változatlanul maradt.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>A webhelyikonok beállítását nem sikerült beolvasni, ezért a webhelyikonok ki vannak kapcsolva a Kestravond Password következő indításáig.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>A kulcstartó zárolva van. Oldja fel, majd próbálja újra. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>A széf eleme hiányzik a kulcstartóból. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Egy másik program időközben módosította a széfet a kulcstartóban. Semmi sem változott.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nem érhető el kulcstartó-szolgáltatás. Indítson el egyet, majd próbálja újra. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>A kulcstartó nem válaszolt időben. Próbálja újra egy kis idő múlva. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>A kulcstartó nem tudott menteni, mert megtelt a lemez. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>A kulcstartó nem tudta teljesíteni a kérést. Próbálja újra később. Semmi sem változott.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>A kulcstartó elutasította a kérést. Semmi sem változott.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>A Kestravond Password engedélyt kér: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>mentett jelszó másolása</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>mentett bejelentkezés szerkesztése</translation>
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
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fájl</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Bejelentkezés hozzáadása</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Bejelentkezések importálása…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Szerkesztés</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Visszavonás</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ismétlés</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Kivágás</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Beillesztés</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Összes kijelölése</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Ablak</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>A jóváhagyási postafiók nem nyitható meg</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Egyik böngésző sem nyitotta meg ezt: %@. Ellenőrizze a közvetítő URL-jét és az alapértelmezett böngészőt.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>A fájl nem olvasható.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>A fájl túl nagy vagy túl mélyen egymásba ágyazott ahhoz, hogy beolvasható legyen, így semmi sem lett importálva.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Nyelv</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Nyelvek keresése</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Az eszköz nyelvének használata</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Nincs egyező nyelv</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Az Ön jelszószéfje</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Itt mentheti a webhelyes bejelentkezéseit. Ha szüksége van rájuk, nyissa meg a széfet az eszközével.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Minden bejelentkezést Ön hagy jóvá</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Ha egy asszisztens bejelentkezést kér, döntés előtt tekintse át a webhelyet, a fiókot és a feladatot.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Mentse az első bejelentkezését</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Nyissa meg a széfet, és válassza a „Bejelentkezés hozzáadása” lehetőséget. Megadhat jelszót, vagy mentéskor generálhat egyet.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Üdvözöljük újra</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>%1$@/%2$@. lépés</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Folytatás</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Széf megnyitása</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Széfajtó kinyitása</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Bevezető kihagyása</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Hang némítása</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Hang bekapcsolása</translation>
        </message>
    </context>
</TS>
