<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Trezor je zaneprázdněný. Zavřete ostatní otevřené kopie aplikace Kestravond Password a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Trezor je zamčený.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Nebyli jste ověřeni, takže se nic neotevřelo.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Tento počítač nemá otisk prstu ani přihlašovací heslo, kterým by vás mohl ověřit, takže trezor zůstává zamčený.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Uložený trezor nelze přečíst. Zůstal nedotčený a trezor zůstává zamčený.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Tyto přihlašovací údaje už neexistují.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Zadejte web nebo aplikaci, ke které tyto přihlašovací údaje patří.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Zadejte heslo.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Jedno z polí je příliš dlouhé.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Web, uživatelské jméno a e-mailová adresa nesmí obsahovat zalomení řádku.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Poznámky jsou příliš dlouhé.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Synchronizované přihlašovací údaje: 1.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Synchronizované přihlašovací údaje: 1. Jen v tomto počítači zůstalo: %lld (název aplikace nebo chybějící údaje účtu).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Synchronizované přihlašovací údaje: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Synchronizované přihlašovací údaje: %1$lld. Jen v tomto počítači zůstalo: %2$lld (název aplikace nebo chybějící údaje účtu).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Odpojeno. Vaše místní přihlašovací údaje a šifrovaná kopie jsou stále k dispozici.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Obnovovací klíč zkopírován na 45 sekund.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Tato složka není dostupná. Znovu ji připojte ve správci souborů nebo zvolte „Změnit složku“.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synchronizaci nešlo dokončit. Zkontrolujte připojení nebo složku a zkuste to znovu.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Některé položky stále potřebují vylepšenou ochranu v klíčence. Kestravond Password to zkusí znovu při příštím odemknutí.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Trezor se změnil. Synchronizujte znovu, aby se zahrnuly vaše nejnovější úpravy.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dvoje synchronizované přihlašovací údaje mají stejné id. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Toto je jiný synchronizovaný trezor. Zkontrolujte účet nebo vybranou složku.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Zadejte 44znakový obnovovací klíč z vašeho druhého zařízení, nebo vytvořte klíč pro nový trezor.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Tento trezor obsahuje nečitelné nebo duplicitní záznamy. Nic se neimportovalo.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Tímto klíčem nešlo otevřít synchronizovaný trezor. Zkontrolujte obnovovací klíč. Synchronizovaná kopie zůstala beze změny.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Tento trezor překračuje limit synchronizace 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Trezor aktualizovalo jiné zařízení. Klikněte na „Synchronizovat nyní“ a sloučte nejnovější kopii.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Předchozí synchronizovaný trezor chybí. Obnovte soubor nebo se znovu připojte ke správnému cíli.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Synchronizovaná složka obsahuje konfliktní kopie tohoto trezoru. Ve správci souborů ponechte kopii, kterou chcete, a druhou před další synchronizací odstraňte.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Synchronizační klient ještě nestáhl váš trezor do tohoto počítače. Nechte ho soubor stáhnout a pak znovu zkuste „Synchronizovat nyní“.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Účet tento token zařízení nepřijal. Získejte nový token ve svém účtu Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synchronizační služba nemohla žádost dokončit. Zkuste to znovu, až bude server dostupný.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Kontrola trvala příliš dlouho a byla zastavena. Žádný výsledek.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Službu Have I Been Pwned nelze kontaktovat. Žádný výsledek.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Služba Have I Been Pwned je právě vytížená. Žádný výsledek. Zkuste to znovu za minutu.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Služba Have I Been Pwned vrátila chybu. Žádný výsledek.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Odpověď nelze přečíst, takže výsledek není k dispozici.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>odemknout váš trezor hesel</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>zobrazit uložené heslo</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>změnit uložené přihlašovací údaje</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>smazat uložené přihlašovací údaje</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importovat přihlašovací údaje do trezoru</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>spravovat synchronizaci hesel</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synchronizovat uložené přihlašovací údaje</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Použít složku</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synchronizovaná složka</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Účet Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Heslo zkopírováno. Ze schránky bude vymazáno za 60 sekund.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Uživatelské jméno zkopírováno.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-mailová adresa zkopírována.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopírování se nezdařilo. Zkuste to znovu.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Nepovedlo se. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Nepovedlo se. Nic se neuložilo.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Přihlašovací údaje uloženy.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Přihlašovací údaje aktualizovány.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Přihlašovací údaje smazány.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>V tomto souboru nebyly nalezeny žádné přihlašovací údaje.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importované přihlašovací údaje: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importované přihlašovací údaje: %d. Jejich jednorázové kódy zůstávají pro Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Kontrolu nelze spustit.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Zadejte adresu přenosového serveru, například https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>To není webová adresa. Zkuste https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Použijte HTTPS. Nešifrované HTTP je povoleno jen pro localhost v tomto počítači.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Vynechejte uživatelské jméno i heslo. Přihlášení probíhá v prohlížeči.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Použijte samotnou adresu bez cesty, dotazu a fragmentu.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Otevřít Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Zamknout trezor</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Otevřít žádosti o schválení</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Ukončit Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Trezor odemčen</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Trezor zamčen</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Hledat přihlašovací údaje</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopírovat</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopírovat heslo</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importovat přihlašovací údaje…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Kde máte hesla teď?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Nainstalováno</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nenainstalováno</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Jiná aplikace</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importovat přímo</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Pomocí souboru</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password načte přihlašovací údaje uložené v %@ v tomto počítači.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Klíčenka vás může nejdřív požádat o odemknutí.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Otevřete %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Zvolte %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Uložte soubor na plochu.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Vraťte se sem a vyberte tento soubor.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>V druhé aplikaci exportujte hesla jako soubor CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otevřít</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Potom soubor smažte. Kdokoli ho otevře, může si přečíst vaše hesla.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušit</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importovat z %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Vybrat soubor…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>V %@ nebyly nalezeny žádné uložené přihlašovací údaje.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Oprávnění nebylo uděleno, takže se nic neimportovalo.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Přihlašovací údaje uložené v %@ nelze načíst. Importujte je raději pomocí souboru.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synchronizace hesel</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hotovo</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchronizovat přes</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Synchronizovat lze přihlašovací údaje k webům s uživatelským jménem nebo e-mailovou adresou. Ostatní zůstanou v tomto počítači.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Spravovat zařízení v Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token zařízení z Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Na každém zařízení zvolte stejnou synchronizovanou složku, kterou váš synchronizační klient udržuje aktuální. Místní složka ponechá šifrovaný soubor v tomto počítači.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Zvolit složku…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Obnovovací klíč</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Použijte klíč z druhého zařízení, nebo vytvořte klíč pro první synchronizaci. Uschovejte si kopii. Připojením začne nové sloučení, které může obnovit přihlašovací údaje smazané na jiném zařízení.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Vytvořit obnovovací klíč</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Skrýt klíč</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Zobrazit klíč</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopírovat klíč</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Zahodit změny</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Změnit token zařízení…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Změnit složku…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Odpojit…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synchronizovat nyní</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synchronizace…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Začít nové sloučení?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Začít nové sloučení</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Toto připojení má jiný nebo neověřený trezor. Přihlašovací údaje smazané na jednom zařízení se mohou obnovit z druhého.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Odpojit tento počítač?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Odpojit</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Tím se z tohoto počítače odstraní uložené připojení i obnovovací klíč. Pro opětovné připojení si uschovejte kopii klíče.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Zkopírováno</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Skrýt heslo</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Zobrazit heslo</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Odhadovaná síla</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Velmi slabé</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Slabé</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Průměrné</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Silné</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Velmi silné</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Nehodnoceno</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Zkontrolovat známé úniky</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Zkontrolovat toto heslo ve službě Have I Been Pwned. Váš počítač opustí jen prvních pět znaků jeho hashe.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Probíhá kontrola ve službě Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Toto heslo se jednou objevilo ve známých únicích dat. Zvolte nové heslo a změňte ho všude, kde ho používáte.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Počet výskytů tohoto hesla ve známých únicích dat: %lld. Zvolte nové heslo a změňte ho všude, kde ho používáte.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Ve známých únicích dat nebyla nalezena shoda. Jiné prozrazení je přesto možné.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Trezor se brzy zamkne. Pokračujte v úpravách, aby zůstal otevřený.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Pokračovat v úpravách</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Přidat přihlašovací údaje</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Upravit přihlašovací údaje</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Uživatelské jméno</translation>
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
            <translation>Vygenerovat heslo</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Další možnosti</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Název</translation>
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
            <translation>Vybrat obrázek…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Odstranit obrázek</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Tento obrázek nelze použít.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Trezor se zamkne po 5 minutách nečinnosti. Neuložené úpravy se ztratí.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložit</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Zamknout</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Nastavení</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Vzhled</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systém</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Světlý</translation>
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
            <translation>URL přenosového serveru</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Použít místní přenosový server</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Hledat</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Vymazat hledání</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchronizovat</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Žádné shody</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Chybí údaje účtu</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Vyberte přihlašovací údaje</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Vyberte vlevo přihlašovací údaje, které chcete zobrazit nebo zkopírovat.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Váš trezor je prázdný</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Zatím není co hlídat. Přidejte přihlašovací údaje a dejte těmto dveřím práci.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Heslo skryto</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Jednorázový kód</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Uchováno pro Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Získat Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopírovat uživatelské jméno</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopírovat e-mailovou adresu</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Upravit…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Smazat…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>zkontrolovat uložené heslo</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zpět</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Smazat tyto přihlašovací údaje?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Budou odstraněny z trezoru v tomto počítači a nepůjde je obnovit.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Smazat</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Odemknout…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Pro otevření se ověřte otiskem prstu nebo přihlašovacím heslem.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Pro otevření se ověřte přihlašovacím heslem.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Pokračovat</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>V této instalaci chybí pomocný program, který vás ověřuje, takže trezor zůstává zamčený. Opravíte to novou instalací Kestravond Password.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Vaše nastavení se nepodařilo přečíst, proto se používají výchozí hodnoty a ikony webů zůstanou vypnuté, dokud se Kestravond Password znovu nespustí. Poškozený soubor byl přejmenován na %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Vaše nastavení se nepodařilo přečíst, proto se používají výchozí hodnoty a ikony webů zůstanou vypnuté, dokud se Kestravond Password znovu nespustí. Soubor s nastavením zůstal beze změny.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Nastavení ikon webů se nepodařilo přečíst, proto zůstanou ikony webů vypnuté, dokud se Kestravond Password znovu nespustí.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Klíčenka je zamčená. Odemkněte ji a zkuste to znovu. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>V klíčence chybí položka trezoru. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Trezor v klíčence mezitím změnil jiný program. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Není k dispozici žádná služba klíčenky. Spusťte ji a zkuste to znovu. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Klíčenka neodpověděla včas. Zkuste to za chvíli znovu. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Klíčenka nemohla ukládat, protože je disk plný. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Klíčenka nemohla žádost dokončit. Zkuste to později znovu. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Klíčenka žádost odmítla. Nic se nezměnilo.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password chce %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>zkopírovat uložené heslo</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>upravit uložené přihlašovací údaje</translation>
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
            <translation>Nastavení</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Soubor</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Přidat přihlašovací údaje</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importovat přihlašovací údaje…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Úpravy</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Zpět</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Znovu</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Vyjmout</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Vložit</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Vybrat vše</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Okno</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavřít</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Žádosti o schválení nelze otevřít</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Žádný prohlížeč neotevřel %@. Zkontrolujte URL přenosového serveru a výchozí prohlížeč.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Tento soubor nelze přečíst.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Tento soubor je příliš velký nebo příliš hluboko vnořený na to, aby šel přečíst, takže se nic neimportovalo.</translation>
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
            <translation>Zavřít</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Hledat jazyky</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Použít jazyk zařízení</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Žádné odpovídající jazyky</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Váš trezor hesel</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Ukládejte si sem přihlašovací údaje k webům. Když je budete potřebovat, otevřete trezor pomocí svého zařízení.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Každé přihlášení schvalujete vy</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Když asistent požádá o přihlášení, před rozhodnutím zkontrolujte web, účet a úkol.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Uložte své první přihlašovací údaje</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Otevřete trezor a zvolte „Přidat přihlašovací údaje“. Heslo můžete zadat, nebo ho při ukládání vygenerovat.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Vítejte zpět</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Krok %1$@ z %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Pokračovat</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Otevřít trezor</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Otevřít dveře trezoru</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zpět</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Přeskočit úvod</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Vypnout zvuk</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Zapnout zvuk</translation>
        </message>
    </context>
</TS>
