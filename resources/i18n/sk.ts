<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Trezor je zaneprázdnený. Zatvorte ostatné otvorené kópie aplikácie Kestravond Password a skúste to znova.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Trezor je zamknutý.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Neboli ste overení, takže sa nič neotvorilo.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Tento počítač nemá odtlačok prsta ani prihlasovacie heslo, ktorým by vás mohol overiť, takže trezor zostáva zamknutý.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Uložený trezor sa nedá prečítať. Zostal nedotknutý a trezor zostáva zamknutý.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Tieto prihlasovacie údaje už neexistujú.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Zadajte web alebo aplikáciu, ku ktorej tieto prihlasovacie údaje patria.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Zadajte heslo.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Jedno z polí je príliš dlhé.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Web, používateľské meno a e-mailová adresa nesmú obsahovať zalomenie riadka.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Poznámky sú príliš dlhé.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Synchronizované prihlasovacie údaje: 1.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Synchronizované prihlasovacie údaje: 1. Len v tomto počítači zostalo: %lld (názov aplikácie alebo chýbajúce údaje účtu).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Synchronizované prihlasovacie údaje: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Synchronizované prihlasovacie údaje: %1$lld. Len v tomto počítači zostalo: %2$lld (názov aplikácie alebo chýbajúce údaje účtu).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Odpojené. Vaše miestne prihlasovacie údaje a šifrovaná kópia sú stále k dispozícii.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Kľúč na obnovenie skopírovaný na 45 sekúnd.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Tento priečinok nie je dostupný. Znova ho pripojte v správcovi súborov alebo zvoľte „Zmeniť priečinok“.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synchronizáciu sa nepodarilo dokončiť. Skontrolujte pripojenie alebo priečinok a skúste to znova.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Niektoré položky ešte potrebujú vylepšenú ochranu vo zväzku kľúčov. Kestravond Password to skúsi znova pri ďalšom odomknutí.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Trezor sa zmenil. Synchronizujte znova, aby sa zahrnuli vaše najnovšie úpravy.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dvoje synchronizované prihlasovacie údaje majú rovnaké id. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Toto je iný synchronizovaný trezor. Skontrolujte účet alebo vybraný priečinok.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Zadajte 44-znakový kľúč na obnovenie z vášho druhého zariadenia alebo vytvorte kľúč pre nový trezor.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Tento trezor obsahuje nečitateľné alebo duplicitné záznamy. Nič sa neimportovalo.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Týmto kľúčom sa nepodarilo otvoriť synchronizovaný trezor. Skontrolujte kľúč na obnovenie. Synchronizovaná kópia zostala bez zmeny.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Tento trezor prekračuje limit synchronizácie 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Trezor aktualizovalo iné zariadenie. Kliknite na „Synchronizovať teraz“ a zlúčte najnovšiu kópiu.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Predchádzajúci synchronizovaný trezor chýba. Obnovte súbor alebo sa znova pripojte k správnemu cieľu.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Synchronizovaný priečinok obsahuje konfliktné kópie tohto trezoru. V správcovi súborov ponechajte kópiu, ktorú chcete, a druhú pred ďalšou synchronizáciou odstráňte.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Synchronizačný klient ešte nestiahol váš trezor do tohto počítača. Nechajte ho stiahnuť súbor a potom znova skúste „Synchronizovať teraz“.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Účet tento token zariadenia neprijal. Získajte nový token vo svojom účte Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synchronizačná služba nemohla žiadosť dokončiť. Skúste to znova, keď bude server dostupný.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Kontrola trvala príliš dlho a bola zastavená. Žiadny výsledok.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Službu Have I Been Pwned sa nepodarilo kontaktovať. Žiadny výsledok.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Služba Have I Been Pwned je práve vyťažená. Žiadny výsledok. Skúste to znova o minútu.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Služba Have I Been Pwned vrátila chybu. Žiadny výsledok.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Odpoveď sa nedá prečítať, takže výsledok nie je k dispozícii.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>odomknúť váš trezor hesiel</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>zobraziť uložené heslo</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>zmeniť uložené prihlasovacie údaje</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>odstrániť uložené prihlasovacie údaje</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importovať prihlasovacie údaje do trezoru</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>spravovať synchronizáciu hesiel</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synchronizovať uložené prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Použiť priečinok</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synchronizovaný priečinok</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Účet Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Heslo skopírované. Zo schránky sa vymaže o 60 sekúnd.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Používateľské meno skopírované.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-mailová adresa skopírovaná.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopírovanie zlyhalo. Skúste to znova.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Nepodarilo sa. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Nepodarilo sa. Nič sa neuložilo.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Prihlasovacie údaje uložené.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Prihlasovacie údaje aktualizované.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Prihlasovacie údaje odstránené.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>V tomto súbore sa nenašli žiadne prihlasovacie údaje.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importované prihlasovacie údaje: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importované prihlasovacie údaje: %d. Ich jednorazové kódy zostávajú pre Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Kontrolu sa nepodarilo spustiť.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Zadajte adresu prenosového servera, napríklad https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>To nie je webová adresa. Skúste https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Použite HTTPS. Nešifrované HTTP je povolené len pre localhost v tomto počítači.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Vynechajte používateľské meno aj heslo. Prihlásenie prebieha v prehliadači.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Použite samotnú adresu bez cesty, dopytu a fragmentu.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Otvoriť Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Zamknúť trezor</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Otvoriť žiadosti o schválenie</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Ukončiť Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Trezor odomknutý</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Trezor zamknutý</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Hľadať prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopírovať</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopírovať heslo</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importovať prihlasovacie údaje…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Kde máte heslá teraz?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Nainštalované</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nenainštalované</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Iná aplikácia</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importovať priamo</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Pomocou súboru</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password načíta prihlasovacie údaje uložené v %@ v tomto počítači.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Zväzok kľúčov vás môže najprv požiadať o odomknutie.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Otvorte %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Zvoľte %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Uložte súbor na plochu.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Vráťte sa sem a vyberte tento súbor.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>V druhej aplikácii exportujte heslá ako súbor CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otvoriť</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Potom súbor odstráňte. Ktokoľvek ho otvorí, môže si prečítať vaše heslá.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importovať z %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Vybrať súbor…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>V %@ sa nenašli žiadne uložené prihlasovacie údaje.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Povolenie nebolo udelené, takže sa nič neimportovalo.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Prihlasovacie údaje uložené v %@ sa nedajú načítať. Importujte ich radšej pomocou súboru.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synchronizácia hesiel</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hotovo</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchronizovať cez</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Synchronizovať sa dajú prihlasovacie údaje k webom s používateľským menom alebo e-mailovou adresou. Ostatné zostanú v tomto počítači.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Spravovať zariadenia v Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token zariadenia z Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Na každom zariadení zvoľte rovnaký synchronizovaný priečinok, ktorý váš synchronizačný klient udržiava aktuálny. Miestny priečinok ponechá šifrovaný súbor v tomto počítači.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Zvoliť priečinok…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Kľúč na obnovenie</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Použite kľúč z druhého zariadenia alebo vytvorte kľúč pre prvú synchronizáciu. Uschovajte si kópiu. Pripojením sa začne nové zlúčenie, ktoré môže obnoviť prihlasovacie údaje odstránené na inom zariadení.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Vytvoriť kľúč na obnovenie</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Skryť kľúč</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Zobraziť kľúč</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopírovať kľúč</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Zahodiť zmeny</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Zmeniť token zariadenia…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Zmeniť priečinok…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Odpojiť…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synchronizovať teraz</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synchronizuje sa…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Začať nové zlúčenie?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Začať nové zlúčenie</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Toto pripojenie má iný alebo neoverený trezor. Prihlasovacie údaje odstránené na jednom zariadení sa môžu obnoviť z druhého.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Odpojiť tento počítač?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Odpojiť</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Týmto sa z tohto počítača odstráni uložené pripojenie aj kľúč na obnovenie. Na opätovné pripojenie si uschovajte kópiu kľúča.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Skopírované</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Skryť heslo</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Zobraziť heslo</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Odhadovaná sila</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Veľmi slabé</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Slabé</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Priemerné</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Silné</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Veľmi silné</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Nehodnotené</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Skontrolovať známe úniky</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Skontrolovať toto heslo v službe Have I Been Pwned. Váš počítač opustí len prvých päť znakov jeho hashu.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Prebieha kontrola v službe Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Toto heslo sa raz objavilo v známych únikoch údajov. Zvoľte nové heslo a zmeňte ho všade, kde ho používate.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Počet výskytov tohto hesla v známych únikoch údajov: %lld. Zvoľte nové heslo a zmeňte ho všade, kde ho používate.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>V známych únikoch údajov sa nenašla zhoda. Iné vyzradenie je napriek tomu možné.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Trezor sa čoskoro zamkne. Pokračujte v úpravách, aby zostal otvorený.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Pokračovať v úpravách</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Pridať prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Upraviť prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Používateľské meno</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mailová adresa</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Heslo</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Vygenerovať heslo</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Ďalšie možnosti</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikona</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Poznámky</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Vybrať obrázok…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Odstrániť obrázok</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Tento obrázok sa nedá použiť.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Trezor sa zamkne po 5 minútach nečinnosti. Neuložené úpravy sa stratia.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Zamknúť</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Nastavenia</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Vzhľad</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systém</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Svetlý</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Tmavý</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Zvukové efekty</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL prenosového servera</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Použiť miestny prenosový server</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Hľadať</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Vymazať hľadanie</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchronizovať</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Žiadne zhody</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Chýbajú údaje účtu</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Vyberte prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Vyberte vľavo prihlasovacie údaje, ktoré chcete zobraziť alebo skopírovať.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Váš trezor je prázdny</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Zatiaľ nie je čo strážiť. Pridajte prihlasovacie údaje a dajte týmto dverám prácu.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Heslo skryté</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Jednorazový kód</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Uchované pre Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Získať Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopírovať používateľské meno</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopírovať e-mailovú adresu</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Upraviť…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Odstrániť…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>skontrolovať uložené heslo</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Odstrániť tieto prihlasovacie údaje?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Budú odstránené z trezoru v tomto počítači a nebude ich možné obnoviť.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Odstrániť</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Odomknúť…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Na otvorenie sa overte odtlačkom prsta alebo prihlasovacím heslom.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Na otvorenie sa overte prihlasovacím heslom.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Pokračovať</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>V tejto inštalácii chýba pomocný program, ktorý vás overuje, takže trezor zostáva zamknutý. Opravíte to opätovnou inštaláciou Kestravond Password.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Vaše nastavenia sa nepodarilo prečítať, preto sa používajú predvolené hodnoty a ikony webov zostanú vypnuté, kým sa Kestravond Password znova nespustí. Poškodený súbor bol premenovaný na %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Vaše nastavenia sa nepodarilo prečítať, preto sa používajú predvolené hodnoty a ikony webov zostanú vypnuté, kým sa Kestravond Password znova nespustí. Súbor s nastaveniami zostal nezmenený.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Nastavenie ikon webov sa nepodarilo prečítať, preto ikony webov zostanú vypnuté, kým sa Kestravond Password znova nespustí.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Zväzok kľúčov je zamknutý. Odomknite ho a skúste to znova. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>V zväzku kľúčov chýba položka trezoru. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Trezor vo zväzku kľúčov medzitým zmenil iný program. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nie je k dispozícii žiadna služba zväzku kľúčov. Spustite ju a skúste to znova. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Zväzok kľúčov neodpovedal včas. Skúste to o chvíľu znova. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Zväzok kľúčov nemohol ukladať, pretože disk je plný. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Zväzok kľúčov nemohol žiadosť dokončiť. Skúste to neskôr znova. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Zväzok kľúčov žiadosť odmietol. Nič sa nezmenilo.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password chce %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>skopírovať uložené heslo</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>upraviť uložené prihlasovacie údaje</translation>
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
            <translation>Nastavenia</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Súbor</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Pridať prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importovať prihlasovacie údaje…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Upraviť</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Znova</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Vystrihnúť</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Prilepiť</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Vybrať všetko</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Okno</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Žiadosti o schválenie sa nepodarilo otvoriť</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Žiadny prehliadač neotvoril %@. Skontrolujte URL prenosového servera a predvolený prehliadač.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Tento súbor sa nedá prečítať.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Tento súbor je príliš veľký alebo príliš hlboko vnorený na to, aby sa dal prečítať, takže sa nič neimportovalo.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Jazyk</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Hľadať jazyky</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Použiť jazyk zariadenia</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Žiadne zodpovedajúce jazyky</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Váš trezor hesiel</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Ukladajte si sem prihlasovacie údaje k webom. Keď ich budete potrebovať, otvorte trezor pomocou svojho zariadenia.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Každé prihlásenie schvaľujete vy</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Keď asistent požiada o prihlásenie, pred rozhodnutím skontrolujte web, účet a úlohu.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Uložte svoje prvé prihlasovacie údaje</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Otvorte trezor a zvoľte „Pridať prihlasovacie údaje“. Heslo môžete zadať alebo ho pri ukladaní vygenerovať.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Vitajte späť</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Krok %1$@ z %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Pokračovať</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Otvoriť trezor</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Otvoriť dvere trezoru</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Preskočiť úvod</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Vypnúť zvuk</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Zapnúť zvuk</translation>
        </message>
    </context>
</TS>
