<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Sejf jest zajęty. Zamknij inne otwarte kopie programu Kestravond Password i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Sejf jest zablokowany.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Nie zweryfikowano tożsamości, więc niczego nie otwarto.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Na tym komputerze nie ustawiono odcisku palca ani hasła logowania, którymi można zweryfikować tożsamość, więc sejf pozostaje zablokowany.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Nie można odczytać zapisanego sejfu. Pozostawiono go bez zmian, a sejf pozostaje zablokowany.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Te dane logowania już nie istnieją.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Wpisz witrynę lub aplikację, której dotyczą te dane logowania.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Wpisz hasło.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Jedno z pól jest za długie.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Witryna, nazwa użytkownika i adres e-mail nie mogą zawierać podziałów wiersza.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Notatki są za długie.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Zsynchronizowane dane logowania: 1.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Zsynchronizowane dane logowania: 1. Tylko na tym komputerze: %lld (nazwa aplikacji lub brak danych konta).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Zsynchronizowane dane logowania: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Zsynchronizowane dane logowania: %1$lld. Tylko na tym komputerze: %2$lld (nazwa aplikacji lub brak danych konta).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Rozłączono. Lokalne dane logowania i zaszyfrowana kopia są nadal dostępne.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Skopiowano klucz odzyskiwania na 45 sekund.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Ten folder jest niedostępny. Podłącz go ponownie w menedżerze plików lub wybierz „Zmień folder”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Nie udało się ukończyć synchronizacji. Sprawdź połączenie lub folder i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Niektóre elementy nadal wymagają ulepszonej ochrony w bazie kluczy. Kestravond Password spróbuje ponownie przy następnym odblokowaniu.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Sejf się zmienił. Zsynchronizuj ponownie, aby uwzględnić najnowsze zmiany.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dwa zsynchronizowane wpisy danych logowania mają ten sam identyfikator. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>To jest inny zsynchronizowany sejf. Sprawdź konto lub wybrany folder.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Wpisz 44-znakowy klucz odzyskiwania z innego urządzenia lub utwórz klucz dla nowego sejfu.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Ten sejf zawiera nieczytelne lub zduplikowane rekordy. Niczego nie zaimportowano.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Ten klucz nie otworzył zsynchronizowanego sejfu. Sprawdź klucz odzyskiwania. Zsynchronizowana kopia pozostała bez zmian.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Ten sejf przekracza limit synchronizacji wynoszący 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Inne urządzenie zaktualizowało sejf. Kliknij „Synchronizuj teraz”, aby scalić najnowszą kopię.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Brakuje poprzedniego zsynchronizowanego sejfu. Przywróć plik lub połącz się ponownie z właściwym miejscem docelowym.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Synchronizowany folder zawiera sprzeczne kopie tego sejfu. Zachowaj wybraną kopię w menedżerze plików i usuń drugą przed ponowną synchronizacją.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Klient synchronizacji nie pobrał jeszcze sejfu na ten komputer. Poczekaj, aż pobierze plik, a potem ponownie użyj „Synchronizuj teraz”.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Konto nie zaakceptowało tego tokenu urządzenia. Uzyskaj nowy token na koncie Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Usługa synchronizacji nie mogła zrealizować żądania. Spróbuj ponownie, gdy serwer będzie dostępny.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Sprawdzanie trwało za długo i zostało przerwane. Brak wyniku.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Nie można połączyć się z Have I Been Pwned. Brak wyniku.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned jest teraz zajęty. Brak wyniku. Spróbuj ponownie za minutę.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned zwrócił błąd. Brak wyniku.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Nie można odczytać odpowiedzi, więc nie ma wyniku.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>odblokować sejf z hasłami</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>wyświetlić zapisane hasło</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>zmienić zapisane dane logowania</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>usunąć zapisane dane logowania</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>zaimportować dane logowania do sejfu</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>zarządzać synchronizacją haseł</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>zsynchronizować zapisane dane logowania</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Użyj folderu</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synchronizowany folder</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Konto Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Skopiowano hasło. Zostanie usunięte ze schowka za 60 sekund.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Skopiowano nazwę użytkownika.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Skopiowano adres e-mail.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Nie można skopiować. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Nie udało się. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Nie udało się. Niczego nie zapisano.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Zapisano dane logowania.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Zaktualizowano dane logowania.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Usunięto dane logowania.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>W tym pliku nie znaleziono danych logowania.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Zaimportowane dane logowania: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Zaimportowane dane logowania: %d. Ich kody jednorazowe zachowano dla Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Nie można przeprowadzić sprawdzania.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Wpisz adres przekaźnika, np. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>To nie jest adres internetowy. Spróbuj https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Użyj HTTPS. Zwykły HTTP jest akceptowany tylko dla localhost na tym komputerze.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Pomiń nazwę użytkownika i hasło. Logowanie odbywa się w przeglądarce.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Użyj samego adresu, bez ścieżki, zapytania i fragmentu.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Otwórz Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Zablokuj sejf</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Otwórz skrzynkę zatwierdzeń</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Zakończ Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Sejf odblokowany</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Sejf zablokowany</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Szukaj danych logowania</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiuj</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopiuj hasło</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importuj dane logowania…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Gdzie są teraz Twoje hasła?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Zainstalowano</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nie zainstalowano</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Inna aplikacja</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importuj bezpośrednio</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Z pliku</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password odczytuje dane logowania zapisane w %@ na tym komputerze.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Baza kluczy może najpierw poprosić o jej odblokowanie.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Otwórz %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Wybierz %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Zapisz plik na pulpicie.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Wróć tutaj i wybierz ten plik.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Wyeksportuj hasła z innej aplikacji do pliku CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Potem usuń plik. Każdy, kto go otworzy, może odczytać Twoje hasła.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importuj z %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Wybierz plik…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Nie znaleziono zapisanych danych logowania w %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Nie udzielono zgody, więc niczego nie zaimportowano.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Nie można odczytać danych logowania zapisanych w %@. Zamiast tego zaimportuj je z pliku.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synchronizuj hasła</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchronizuj przez</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Dane logowania do witryn z nazwą użytkownika lub adresem e-mail mogą być synchronizowane. Pozostałe dane logowania zostają na tym komputerze.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Zarządzaj urządzeniami w Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token urządzenia z Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Wybierz ten sam synchronizowany folder na każdym urządzeniu – taki, który klient synchronizacji utrzymuje w zgodności. Folder lokalny przechowuje zaszyfrowany plik na tym komputerze.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Wybierz folder…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Klucz odzyskiwania</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Użyj klucza z innego urządzenia lub utwórz klucz przy pierwszej synchronizacji. Zachowaj jego kopię. Połączenie rozpoczyna nowe scalanie i może przywrócić dane logowania usunięte na innym urządzeniu.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Utwórz klucz odzyskiwania</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ukryj klucz</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Pokaż klucz</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopiuj klucz</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Odrzuć zmiany</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Zmień token urządzenia…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Zmień folder…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Rozłącz…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synchronizuj teraz</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synchronizowanie…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Rozpocząć nowe scalanie?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Rozpocznij nowe scalanie</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>To połączenie ma inny lub niezweryfikowany sejf. Dane logowania usunięte na jednym urządzeniu mogą zostać przywrócone z drugiego.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Rozłączyć ten komputer?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Rozłącz</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Spowoduje to usunięcie zapisanego połączenia i klucza odzyskiwania z tego komputera. Zachowaj kopię klucza, aby połączyć się ponownie.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Skopiowano</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ukryj hasło</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Pokaż hasło</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Szacowana siła</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Bardzo słabe</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Słabe</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Średnie</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Silne</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Bardzo silne</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Bez oceny</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Sprawdź znane wycieki</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Sprawdź to hasło w Have I Been Pwned. Tylko pierwsze pięć znaków jego skrótu opuszcza Twój komputer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Sprawdzanie w Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>To hasło pojawiło się raz w znanych wyciekach danych. Wybierz nowe hasło i zmień je wszędzie, gdzie go używasz.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Liczba wystąpień tego hasła w znanych wyciekach danych: %lld. Wybierz nowe hasło i zmień je wszędzie, gdzie go używasz.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Brak w znanych wyciekach danych. Hasło mogło jednak wyciec w inny sposób.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Sejf wkrótce się zablokuje. Kontynuuj edycję, aby pozostał otwarty.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Kontynuuj edycję</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Dodaj dane logowania</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Edytuj dane logowania</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Witryna</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nazwa użytkownika</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adres e-mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Hasło</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generuj hasło</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Więcej opcji</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikona</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notatki</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Wybierz obraz…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Usuń obraz</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Nie można użyć tego obrazu.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Sejf blokuje się po 5 minutach bezczynności. Niezapisane zmiany zostaną utracone.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Zablokuj</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Wygląd</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systemowy</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Jasny</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Ciemny</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efekty dźwiękowe</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL przekaźnika</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Użyj lokalnego przekaźnika</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Szukaj</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Wyczyść wyszukiwanie</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchronizuj</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Brak wyników</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Brak danych konta</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Wybierz dane logowania</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Zaznacz dane logowania po lewej, aby je wyświetlić lub skopiować.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Twój sejf jest pusty</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Na razie nie ma czego pilnować. Dodaj dane logowania i daj tym drzwiom zajęcie.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Hasło ukryte</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Kod jednorazowy</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Zachowano dla Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Pobierz Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopiuj nazwę użytkownika</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopiuj adres e-mail</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Edytuj…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Usuń…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>sprawdzić zapisane hasło</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Usunąć te dane logowania?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Zostaną usunięte z sejfu na tym komputerze i nie będzie można ich przywrócić.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Odblokuj…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Zweryfikuj tożsamość odciskiem palca lub hasłem logowania, aby go otworzyć.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Zweryfikuj tożsamość hasłem logowania, aby go otworzyć.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Dalej</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>W tej instalacji brakuje programu pomocniczego, który Cię weryfikuje, więc sejf pozostaje zablokowany. Zainstaluj ponownie Kestravond Password, aby to naprawić.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Nie udało się odczytać ustawień, więc obowiązują ustawienia domyślne, a ikony witryn są wyłączone do ponownego uruchomienia Kestravond Password. Uszkodzony plik otrzymał nazwę %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Nie udało się odczytać ustawień, więc obowiązują ustawienia domyślne, a ikony witryn są wyłączone do ponownego uruchomienia Kestravond Password. Plik ustawień pozostawiono bez zmian.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Nie udało się odczytać ustawienia ikon witryn, więc ikony witryn są wyłączone do ponownego uruchomienia Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Baza kluczy jest zablokowana. Odblokuj ją i spróbuj ponownie. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>W bazie kluczy brakuje elementu sejfu. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>W międzyczasie inny program zmienił sejf w bazie kluczy. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Żadna usługa bazy kluczy nie jest dostępna. Uruchom jakąś i spróbuj ponownie. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Baza kluczy nie odpowiedziała na czas. Spróbuj ponownie za chwilę. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Baza kluczy nie mogła zapisać danych, ponieważ dysk jest pełny. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Baza kluczy nie mogła wykonać żądania. Spróbuj ponownie później. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Baza kluczy odrzuciła żądanie. Niczego nie zmieniono.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password chce %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>skopiować zapisane hasło</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>edytować zapisane dane logowania</translation>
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
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Plik</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Dodaj dane logowania</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importuj dane logowania…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edycja</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Cofnij</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ponów</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Wytnij</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Wklej</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Zaznacz wszystko</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Okno</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Nie można otworzyć skrzynki zatwierdzeń</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Żadna przeglądarka nie otworzyła adresu %@. Sprawdź URL przekaźnika i domyślną przeglądarkę.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Nie można odczytać tego pliku.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Ten plik jest zbyt duży lub zbyt głęboko zagnieżdżony, aby go odczytać, więc niczego nie zaimportowano.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Szukaj języków</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Użyj języka urządzenia</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Brak pasujących języków</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Twój sejf z hasłami</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Zapisuj tu dane logowania do witryn. Gdy ich potrzebujesz, otwórz sejf za pomocą urządzenia.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Zatwierdzasz każde logowanie</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Gdy asystent poprosi o zalogowanie się, przejrzyj witrynę, konto i zadanie, zanim podejmiesz decyzję.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Zapisz pierwsze dane logowania</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Otwórz sejf i wybierz „Dodaj dane logowania”. Możesz wpisać hasło lub wygenerować je podczas zapisywania.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Witaj ponownie</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Krok %1$@ z %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Dalej</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Otwórz sejf</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Otwórz drzwi sejfu</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Pomiń wprowadzenie</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Wycisz dźwięk</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Włącz dźwięk</translation>
        </message>
    </context>
</TS>
