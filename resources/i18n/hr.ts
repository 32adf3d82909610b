<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Trezor je zauzet. Zatvorite ostale otvorene kopije aplikacije Kestravond Password i pokušajte ponovno.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Trezor je zaključan.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Identitet nije potvrđen, pa ništa nije otvoreno.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Ovo računalo nema otisak prsta ni lozinku za prijavu kojom bi vas potvrdilo, pa trezor ostaje zaključan.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Spremljeni trezor nije moguće pročitati. Ostavljen je netaknut i trezor ostaje zaključan.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Ta prijava više ne postoji.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Unesite web-stranicu ili aplikaciju za koju je ova prijava.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Unesite lozinku.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Jedno od polja je predugo.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Web-stranica, korisničko ime i adresa e-pošte ne smiju sadržavati prijelome redaka.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Bilješke su preduge.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Sinkronizirana je 1 prijava.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Sinkronizirana je 1 prijava. Samo na ovom računalu zadržano: %lld (naziv aplikacije ili nema podataka o računu).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Sinkronizirane prijave: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Sinkronizirane prijave: %1$lld. Samo na ovom računalu zadržano: %2$lld (naziv aplikacije ili nema podataka o računu).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Veza je prekinuta. Vaše lokalne prijave i šifrirana kopija i dalje su dostupne.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Ključ za oporavak kopiran je na 45 sekundi.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Ova mapa nije dostupna. Ponovno je povežite u upravitelju datoteka ili odaberite „Promijeni mapu”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Sinkronizacija nije dovršena. Provjerite vezu ili mapu i pokušajte ponovno.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Neke stavke još trebaju poboljšanu zaštitu u skupu ključeva. Kestravond Password pokušat će ponovno kad sljedeći put otključate.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Trezor se promijenio. Ponovno sinkronizirajte kako biste uključili najnovije izmjene.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dvije sinkronizirane prijave imaju isti id. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Ovo je drugi sinkronizirani trezor. Provjerite račun ili odabranu mapu.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Unesite ključ za oporavak od 44 znaka s drugog uređaja ili izradite ključ za novi trezor.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Ovaj trezor sadrži nečitljive ili dvostruke zapise. Ništa nije uvezeno.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Ovim ključem nije moguće otvoriti sinkronizirani trezor. Provjerite ključ za oporavak. Sinkronizirana kopija ostala je netaknuta.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Ovaj trezor premašuje ograničenje sinkronizacije od 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Drugi je uređaj ažurirao trezor. Kliknite „Sinkroniziraj sada” da biste spojili najnoviju kopiju.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Prethodni sinkronizirani trezor nedostaje. Vratite datoteku ili se ponovno povežite s pravim odredištem.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Sinkronizirana mapa sadrži proturječne kopije ovog trezora. U upravitelju datoteka zadržite kopiju koju želite, a drugu uklonite prije ponovne sinkronizacije.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Klijent za sinkronizaciju još nije preuzeo vaš trezor na ovo računalo. Pričekajte da preuzme datoteku, a zatim ponovno pokušajte „Sinkroniziraj sada”.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Račun nije prihvatio ovaj token uređaja. Nabavite novi token u svojem Kestravond računu.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Usluga sinkronizacije nije mogla dovršiti zahtjev. Pokušajte ponovno kad poslužitelj bude dostupan.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Provjera je predugo trajala i zaustavljena je. Nema rezultata.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Usluga Have I Been Pwned nije dostupna. Nema rezultata.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Usluga Have I Been Pwned trenutačno je zauzeta. Nema rezultata. Pokušajte ponovno za minutu.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Usluga Have I Been Pwned vratila je pogrešku. Nema rezultata.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Odgovor nije moguće pročitati, pa nema rezultata.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>otključati vaš trezor lozinki</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>prikazati spremljenu lozinku</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>promijeniti spremljenu prijavu</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>izbrisati spremljenu prijavu</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>uvesti prijave u vaš trezor</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>upravljati sinkronizacijom lozinki</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sinkronizirati spremljene prijave</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Koristi mapu</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Sinkronizirana mapa</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond račun</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Lozinka je kopirana. Bit će uklonjena iz međuspremnika za 60 sekundi.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Korisničko ime kopirano.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Adresa e-pošte kopirana.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopiranje nije uspjelo. Pokušajte ponovno.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Nije uspjelo. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Nije uspjelo. Ništa nije spremljeno.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Prijava je spremljena.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Prijava je ažurirana.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Prijava je izbrisana.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>U toj datoteci nisu pronađene prijave.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Uvezene prijave: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Uvezene prijave: %d. Njihovi jednokratni kodovi čuvaju se za Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Provjeru nije moguće pokrenuti.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Unesite adresu posrednika, primjerice https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>To nije web-adresa. Pokušajte https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Koristite HTTPS. Nešifrirani HTTP prihvaća se samo za localhost na ovom računalu.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Izostavite korisničko ime i lozinku. Prijava se odvija u pregledniku.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Koristite samo adresu, bez putanje, upita ili fragmenta.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Otvori Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Zaključaj trezor</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Otvori pretinac odobrenja</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Zatvori Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Trezor je otključan</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Trezor je zaključan</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Pretraži prijave</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiraj</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopiraj lozinku</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Uvezi prijave…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Gdje su sada vaše lozinke?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalirano</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nije instalirano</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Druga aplikacija</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Uvezi izravno</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Pomoću datoteke</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password čita prijave spremljene u %@ na ovom računalu.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Skup ključeva možda će najprije zatražiti da ga otključate.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Otvorite %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Odaberite %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Spremite datoteku na radnu površinu.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Vratite se ovamo i odaberite tu datoteku.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>U drugoj aplikaciji izvezite lozinke kao CSV datoteku.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otvori</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Nakon toga izbrišite datoteku. Svatko tko je otvori može pročitati vaše lozinke.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Odustani</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Uvezi iz %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Odaberi datoteku…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>U %@ nisu pronađene spremljene prijave.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Dopuštenje nije dano, pa ništa nije uvezeno.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Prijave spremljene u %@ nije moguće pročitati. Umjesto toga uvezite ih pomoću datoteke.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sinkronizacija lozinki</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotovo</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sinkroniziraj putem</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Prijave za web-stranice s korisničkim imenom ili adresom e-pošte mogu se sinkronizirati. Ostale prijave ostaju na ovom računalu.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Upravljaj uređajima u Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token uređaja iz Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Na svakom uređaju odaberite istu sinkroniziranu mapu, onu koju vaš klijent za sinkronizaciju održava usklađenom. Lokalna mapa čuva šifriranu datoteku na ovom računalu.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Odaberi mapu…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Ključ za oporavak</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Upotrijebite ključ s drugog uređaja ili izradite ključ za prvu sinkronizaciju. Sačuvajte kopiju. Povezivanje pokreće novo spajanje i može vratiti prijave izbrisane na drugom uređaju.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Izradi ključ za oporavak</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Sakrij ključ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Prikaži ključ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopiraj ključ</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Odbaci promjene</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Promijeni token uređaja…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Promijeni mapu…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Prekini vezu…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sinkroniziraj sada</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Sinkronizacija…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Pokrenuti novo spajanje?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Pokreni novo spajanje</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Ova veza ima drugi ili nepotvrđeni trezor. Prijave izbrisane na jednom uređaju mogu se vratiti s drugog.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Prekinuti vezu ovog računala?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Prekini vezu</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Time se s ovog računala uklanjaju spremljena veza i ključ za oporavak. Sačuvajte kopiju ključa za ponovno povezivanje.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopirano</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Sakrij lozinku</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Prikaži lozinku</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Procijenjena jačina</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Vrlo slaba</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Slaba</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Osrednja</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Jaka</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Vrlo jaka</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Bez ocjene</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Provjeri poznata curenja</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Provjerite ovu lozinku u usluzi Have I Been Pwned. Vaše računalo napušta samo prvih pet znakova njezina sažetka.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Provjera u usluzi Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Ova se lozinka jednom pojavila u poznatim curenjima podataka. Odaberite novu lozinku i promijenite je svugdje gdje je koristite.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Broj pojavljivanja ove lozinke u poznatim curenjima podataka: %lld. Odaberite novu lozinku i promijenite je svugdje gdje je koristite.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Nema podudaranja u poznatim curenjima podataka. Druga izloženost i dalje je moguća.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Trezor će se uskoro zaključati. Nastavite uređivati kako bi ostao otvoren.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Nastavi uređivati</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Dodaj prijavu</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Uredi prijavu</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web-stranica</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Korisničko ime</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adresa e-pošte</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Lozinka</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generiraj lozinku</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Više mogućnosti</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naziv</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikona</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Bilješke</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Odaberi sliku…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Ukloni sliku</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Tu sliku nije moguće upotrijebiti.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Trezor se zaključava nakon 5 minuta neaktivnosti. Nespremljene izmjene bit će izgubljene.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spremi</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Zaključaj</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Postavke</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Izgled</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Prema sustavu</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Svijetli</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Tamni</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Zvučni efekti</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL posrednika</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Koristi lokalnog posrednika</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Pretraži</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Očisti pretragu</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sinkroniziraj</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nema podudaranja</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Nema podataka o računu</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Odaberite prijavu</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Odaberite prijavu s lijeve strane da biste je vidjeli ili kopirali.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Vaš je trezor prazan</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Još nema što čuvati. Dodajte prijavu i dajte ovim vratima posla.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Lozinka je skrivena</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Jednokratni kod</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Čuva se za Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Nabavi Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopiraj korisničko ime</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopiraj adresu e-pošte</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Uredi…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Izbriši…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>provjeriti spremljenu lozinku</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Natrag</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Izbrisati ovu prijavu?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Uklanja se iz trezora na ovom računalu i ne može se vratiti.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Izbriši</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Otključaj…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Za otvaranje se potvrdite otiskom prsta ili lozinkom za prijavu.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Za otvaranje se potvrdite lozinkom za prijavu.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Nastavi</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>U ovoj instalaciji nedostaje pomoćni program koji vas provjerava, pa trezor ostaje zaključan. Ponovno instalirajte Kestravond Password da biste to popravili.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Vaše postavke nije bilo moguće pročitati, pa se koriste zadane vrijednosti, a ikone web-mjesta isključene su dok se Kestravond Password ponovno ne pokrene. Oštećena datoteka preimenovana je u %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Vaše postavke nije bilo moguće pročitati, pa se koriste zadane vrijednosti, a ikone web-mjesta isključene su dok se Kestravond Password ponovno ne pokrene. Datoteka s postavkama ostavljena je nepromijenjena.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Postavku ikona web-mjesta nije bilo moguće pročitati, pa su ikone web-mjesta isključene dok se Kestravond Password ponovno ne pokrene.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Skup ključeva je zaključan. Otključajte ga i pokušajte ponovno. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Stavka trezora nedostaje u skupu ključeva. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Drugi je program u međuvremenu promijenio trezor u skupu ključeva. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nijedna usluga skupa ključeva nije dostupna. Pokrenite jednu i pokušajte ponovno. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Skup ključeva nije odgovorio na vrijeme. Pokušajte ponovno za trenutak. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Skup ključeva nije mogao spremiti jer je disk pun. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Skup ključeva nije mogao dovršiti zahtjev. Pokušajte ponovno kasnije. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Skup ključeva odbio je zahtjev. Ništa nije promijenjeno.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password želi %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopirati spremljenu lozinku</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>urediti spremljenu prijavu</translation>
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
            <translation>Postavke</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datoteka</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Dodaj prijavu</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Uvezi prijave…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Uredi</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Poništi</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ponovi</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Izreži</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Zalijepi</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Odaberi sve</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Prozor</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zatvori</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Pretinac odobrenja nije moguće otvoriti</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Nijedan preglednik nije otvorio %@. Provjerite URL posrednika i zadani preglednik.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Tu datoteku nije moguće pročitati.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Ta je datoteka prevelika ili preduboko ugniježđena da bi se pročitala, pa ništa nije uvezeno.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Jezik</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zatvori</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Pretraži jezike</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Koristi jezik uređaja</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Nema odgovarajućih jezika</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Vaš trezor lozinki</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Ovdje spremajte prijave za web-stranice. Kad vam zatrebaju, otvorite trezor pomoću svojeg uređaja.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Vi odobravate svaku prijavu</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Kad asistent zatraži prijavu, pregledajte web-stranicu, račun i zadatak prije nego što odlučite.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Spremite svoju prvu prijavu</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Otvorite trezor i odaberite „Dodaj prijavu”. Lozinku možete unijeti ili je generirati prilikom spremanja.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Dobro došli natrag</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Korak %1$@ od %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Nastavi</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Otvori trezor</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Otvori vrata trezora</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Natrag</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Preskoči uvod</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Isključi zvuk</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Uključi zvuk</translation>
        </message>
    </context>
</TS>
