<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Der Tresor ist belegt. Schließe alle anderen Instanzen von Password und versuche es erneut.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Der Tresor ist gesperrt.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Deine Identität wurde nicht bestätigt, daher wurde nichts geöffnet.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Dieser Computer hat weder Fingerabdruck noch Anmeldepasswort zur Bestätigung, daher bleibt der Tresor gesperrt.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Der gespeicherte Tresor konnte nicht gelesen werden. Er bleibt unverändert und gesperrt.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Dieses Login existiert nicht mehr.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Gib die Website oder App für dieses Login ein.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Gib ein Passwort ein.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Eines der Felder ist zu lang.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Website, Benutzername und E-Mail-Adresse dürfen keine Zeilenumbrüche enthalten.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Die Notizen sind zu lang.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 Login synchronisiert.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 Login synchronisiert. %lld nur auf diesem Computer behalten (App-Name oder keine Kontodaten).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld Logins synchronisiert.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld Logins synchronisiert. %2$lld nur auf diesem Computer behalten (App-Name oder keine Kontodaten).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Getrennt. Deine lokalen Logins und die verschlüsselte Kopie sind weiterhin verfügbar.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Wiederherstellungsschlüssel für 45 Sekunden kopiert.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Dieser Ordner ist nicht verfügbar. Verbinde ihn im Dateimanager erneut oder wähle „Ordner ändern“.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Die Synchronisierung wurde nicht abgeschlossen. Prüfe deine Verbindung oder den Ordner und versuche es erneut.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Einige Einträge brauchen noch den verbesserten Schlüsselbund-Schutz. Password versucht es beim nächsten Entsperren erneut.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Dein Tresor hat sich geändert. Synchronisiere erneut, um deine letzten Änderungen einzubeziehen.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Zwei synchronisierte Logins haben dieselbe ID. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Das ist ein anderer synchronisierter Tresor. Prüfe das Konto oder den gewählten Ordner.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Gib den 44-stelligen Wiederherstellungsschlüssel von deinem anderen Gerät ein oder erstelle einen Schlüssel für einen neuen Tresor.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Dieser Tresor enthält unlesbare oder doppelte Einträge. Es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Mit diesem Schlüssel ließ sich der synchronisierte Tresor nicht öffnen. Prüfe deinen Wiederherstellungsschlüssel. Die synchronisierte Kopie bleibt erhalten.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Dieser Tresor überschreitet das Synchronisierungslimit von 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Ein anderes Gerät hat den Tresor aktualisiert. Klicke auf „Jetzt synchronisieren“, um die neueste Kopie zusammenzuführen.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Der zuvor synchronisierte Tresor fehlt. Stelle die Datei wieder her oder verbinde dich erneut mit dem richtigen Ziel.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Dein synchronisierter Ordner enthält widersprüchliche Kopien dieses Tresors. Behalte im Dateimanager die gewünschte Kopie und entferne die andere, bevor du erneut synchronisierst.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Dein Sync-Programm hat den Tresor noch nicht auf diesen Computer heruntergeladen. Lass es die Datei herunterladen und versuche dann erneut „Jetzt synchronisieren“.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Das Konto hat dieses Geräte-Token nicht akzeptiert. Hol dir ein neues Token in deinem Kestravond-Konto.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Der Synchronisierungsdienst konnte die Anfrage nicht abschließen. Versuche es erneut, wenn der Server verfügbar ist.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Die Prüfung hat zu lange gedauert und wurde abgebrochen. Es wurde nichts ermittelt.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned war nicht erreichbar. Es wurde nichts ermittelt.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ist gerade ausgelastet. Es wurde nichts ermittelt. Versuche es in einer Minute erneut.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned hat einen Fehler gemeldet. Es wurde nichts ermittelt.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Die Antwort konnte nicht gelesen werden, daher gibt es kein Ergebnis.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>deinen Passwort-Tresor entsperren</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>ein gespeichertes Passwort anzeigen</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>ein gespeichertes Login ändern</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>ein gespeichertes Login löschen</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>Logins in deinen Tresor importieren</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>die Passwort-Synchronisierung verwalten</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>deine gespeicherten Logins synchronisieren</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Ordner verwenden</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synchronisierter Ordner</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-Konto</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Passwort kopiert. Es wird in 60 Sekunden aus der Zwischenablage gelöscht.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Benutzername kopiert.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-Mail-Adresse kopiert.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopieren fehlgeschlagen. Versuche es erneut.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Das hat nicht funktioniert. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Das hat nicht funktioniert. Es wurde nichts gespeichert.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login gespeichert.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login aktualisiert.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login gelöscht.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>In dieser Datei wurden keine Logins gefunden.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importierte Logins: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importierte Logins: %d. Ihre Einmalcodes bleiben für Kestravond® Authenticator erhalten.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Die Prüfung konnte nicht ausgeführt werden.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Gib eine Relay-Adresse ein, z. B. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Das ist keine Webadresse. Versuche es mit https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Verwende HTTPS. Einfaches HTTP ist nur für localhost auf diesem Computer erlaubt.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Lass Benutzername und Passwort weg. Die Anmeldung bleibt im Browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Verwende nur die Adresse, ohne Pfad, Abfrage oder Fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password öffnen …</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Tresor sperren</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Freigaben öffnen</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password beenden</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Tresor entsperrt</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Tresor gesperrt</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Logins durchsuchen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Passwort kopieren</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Logins importieren …</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Wo sind deine Passwörter jetzt?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Andere App</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Direkt importieren</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Mit einer Datei</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password liest die in %@ gespeicherten Logins auf diesem Computer.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Dein Schlüsselbund muss eventuell zuerst entsperrt werden.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Öffne %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Wähle %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Speichere die Datei auf deinem Schreibtisch.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kehre hierher zurück und wähle diese Datei.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exportiere deine Passwörter aus der anderen App als CSV-Datei.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Lösche die Datei danach. Jeder, der sie öffnet, kann deine Passwörter lesen.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Aus %@ importieren</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Datei wählen …</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>In %@ wurden keine gespeicherten Logins gefunden.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Die Erlaubnis wurde nicht erteilt, daher wurde nichts importiert.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Die in %@ gespeicherten Logins konnten nicht gelesen werden. Importiere stattdessen mit einer Datei.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Passwörter synchronisieren</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchronisieren über</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Website-Logins mit Benutzername oder E-Mail-Adresse können synchronisiert werden. Andere Logins bleiben auf diesem Computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Geräte in Kestravond Quorlen verwalten</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Geräte-Token aus Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Wähle auf jedem Gerät denselben synchronisierten Ordner, den dein Sync-Programm abgleicht. Ein lokaler Ordner behält die verschlüsselte Datei auf diesem Computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Ordner wählen …</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Wiederherstellungsschlüssel</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Verwende den Schlüssel von deinem anderen Gerät oder erstelle einen für deine erste Synchronisierung. Bewahre eine Kopie auf. Das Verbinden startet eine neue Zusammenführung und kann auf einem anderen Gerät gelöschte Logins wiederherstellen.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Wiederherstellungsschlüssel erstellen</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Schlüssel ausblenden</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Schlüssel anzeigen</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Schlüssel kopieren</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Geräte-Token ändern …</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Ordner ändern …</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Trennen …</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Jetzt synchronisieren</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Wird synchronisiert …</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Neu zusammenführen?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Neu zusammenführen</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Diese Verbindung hat einen anderen oder nicht bestätigten Tresor. Auf einem Gerät gelöschte Logins können vom anderen wiederhergestellt werden.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Diesen Computer trennen?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Dadurch werden die gespeicherte Verbindung und der Wiederherstellungsschlüssel von diesem Computer entfernt. Bewahre eine Kopie des Schlüssels auf, um dich erneut zu verbinden.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Passwort ausblenden</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Passwort anzeigen</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Geschätzte Stärke</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Sehr schwach</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Schwach</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Stark</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Sehr stark</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Nicht bewertet</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Auf Datenlecks prüfen</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Prüfe dieses Passwort mit Have I Been Pwned. Nur die ersten fünf Zeichen seines Hashs verlassen deinen Computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Prüfung mit Have I Been Pwned …</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dieses Passwort kam einmal in bekannten Datenlecks vor. Wähle ein neues Passwort und ändere es überall, wo du es verwendest.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dieses Passwort kam %lld-mal in bekannten Datenlecks vor. Wähle ein neues Passwort und ändere es überall, wo du es verwendest.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Kein Treffer in bekannten Datenlecks. Andere Offenlegungen sind dennoch möglich.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Der Tresor wird bald gesperrt. Bearbeite weiter, damit er geöffnet bleibt.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Weiter bearbeiten</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Login hinzufügen</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Login bearbeiten</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Benutzername</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-Mail-Adresse</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Passwort generieren</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Weitere Optionen</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Bild wählen …</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Bild entfernen</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Dieses Bild konnte nicht verwendet werden.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Der Tresor wird nach 5 Minuten Inaktivität gesperrt. Nicht gespeicherte Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Sperren</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Toneffekte</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relay-URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Lokales Relay verwenden</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Suche löschen</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchronisieren</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Keine Kontodaten</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Login auswählen</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Wähle links ein Login aus, um es anzuzeigen oder zu kopieren.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Dein Tresor ist leer</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Noch nichts zu bewachen. Füge ein Login hinzu und gib dieser Tür eine Aufgabe.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Passwort ausgeblendet</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Einmalcode</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Für Kestravond® Authenticator aufbewahrt.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator holen</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Benutzername kopieren</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>E-Mail-Adresse kopieren</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Bearbeiten …</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Löschen …</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>ein gespeichertes Passwort prüfen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Dieses Login löschen?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Es wird aus dem Tresor dieses Computers entfernt und kann nicht wiederhergestellt werden.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Entsperren …</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Bestätige mit deinem Fingerabdruck oder deinem Anmeldepasswort, um ihn zu öffnen.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Bestätige mit deinem Anmeldepasswort, um ihn zu öffnen.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Das Hilfsprogramm, das dich bestätigt, fehlt in dieser Installation, daher bleibt der Tresor gesperrt. Installiere Kestravond Password neu, um das zu beheben.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Deine Einstellungen konnten nicht gelesen werden, daher gelten die Standardwerte und Website-Symbole bleiben aus, bis Kestravond Password neu gestartet wird. Die beschädigte Datei wurde in %@ umbenannt.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Deine Einstellungen konnten nicht gelesen werden, daher gelten die Standardwerte und Website-Symbole bleiben aus, bis Kestravond Password neu gestartet wird. Die Einstellungsdatei wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Die Einstellung für Website-Symbole konnte nicht gelesen werden, daher bleiben Website-Symbole aus, bis Kestravond Password neu gestartet wird.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Der Schlüsselbund ist gesperrt. Entsperre ihn und versuche es erneut. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Der Tresor-Eintrag fehlt im Schlüsselbund. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Ein anderes Programm hat den Tresor im Schlüsselbund inzwischen geändert. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Es ist kein Schlüsselbunddienst verfügbar. Starte einen und versuche es erneut. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet. Versuche es gleich noch einmal. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Der Schlüsselbund konnte nicht speichern, weil der Datenträger voll ist. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Der Schlüsselbund konnte die Anfrage nicht ausführen. Versuche es später erneut. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Der Schlüsselbund hat die Anfrage abgelehnt. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password möchte %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>ein gespeichertes Passwort kopieren</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>ein gespeichertes Login bearbeiten</translation>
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
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Login hinzufügen</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Logins importieren …</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Die Freigaben konnten nicht geöffnet werden</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Kein Browser hat %@ angenommen. Prüfe die Relay-URL und deinen Standardbrowser.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Diese Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Diese Datei ist zu groß oder zu tief verschachtelt, um sie zu lesen, daher wurde nichts importiert.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Sprachen durchsuchen</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Gerätesprache verwenden</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Keine passenden Sprachen</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Dein Passwort-Tresor</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Speichere hier deine Website-Logins. Öffne deinen Tresor mit deinem Gerät, wenn du sie brauchst.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Du bestätigst jede Anmeldung</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Wenn ein Assistent sich anmelden möchte, prüfe Website, Konto und Aufgabe, bevor du entscheidest.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Speichere dein erstes Login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Öffne deinen Tresor und wähle „Login hinzufügen“. Du kannst ein Passwort eingeben oder beim Speichern eines generieren.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Willkommen zurück</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Schritt %1$@ von %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Tresor öffnen</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Tresortür öffnen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Einführung überspringen</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Ton aus</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Ton ein</translation>
        </message>
    </context>
</TS>
