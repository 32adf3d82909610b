<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Valvet är upptaget. Stäng andra öppna kopior av Kestravond Password och försök igen.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Valvet är låst.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Du verifierades inte, så inget öppnades.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Den här datorn har inget fingeravtryck eller inloggningslösenord att verifiera dig med, så valvet förblir låst.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Det sparade valvet kunde inte läsas. Det har lämnats orört och valvet förblir låst.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Inloggningen finns inte längre.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Ange webbplatsen eller appen som inloggningen gäller.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Ange ett lösenord.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Ett av fälten är för långt.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Webbplats, användarnamn och e-postadress får inte innehålla radbrytningar.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Anteckningarna är för långa.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 inloggning synkades.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 inloggning synkades. %lld behölls endast på den här datorn (appnamn eller saknade kontouppgifter).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld inloggningar synkades.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld inloggningar synkades. %2$lld behölls endast på den här datorn (appnamn eller saknade kontouppgifter).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Frånkopplad. Dina lokala inloggningar och den krypterade kopian finns kvar.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Återställningsnyckeln har kopierats i 45 sekunder.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Mappen är inte tillgänglig. Anslut den igen i filhanteraren eller välj ”Byt mapp”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synkningen kunde inte slutföras. Kontrollera anslutningen eller mappen och försök igen.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Vissa objekt behöver fortfarande uppgraderat skydd i nyckelringen. Kestravond Password försöker igen nästa gång du låser upp.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Valvet har ändrats. Synka igen för att ta med dina senaste ändringar.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Två synkade inloggningar har samma id. Inget ändrades.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Det här är ett annat synkat valv. Kontrollera kontot eller den valda mappen.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Ange återställningsnyckeln på 44 tecken från din andra enhet, eller skapa en nyckel för ett nytt valv.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Valvet innehåller oläsliga eller dubblerade poster. Inget importerades.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Nyckeln kunde inte öppna det synkade valvet. Kontrollera återställningsnyckeln. Den synkade kopian lämnades orörd.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Valvet överskrider synkgränsen på 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>En annan enhet har uppdaterat valvet. Klicka på ”Synka nu” för att slå ihop den senaste kopian.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Det tidigare synkade valvet saknas. Återställ filen eller anslut till rätt mål igen.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Den synkade mappen innehåller motstridiga kopior av valvet. Behåll den kopia du vill ha i filhanteraren och ta bort den andra innan du synkar igen.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Synkklienten har ännu inte hämtat ditt valv till den här datorn. Låt den hämta filen och försök sedan med ”Synka nu” igen.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Kontot godkände inte enhetstoken. Hämta en ny token i ditt Kestravond-konto.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synktjänsten kunde inte slutföra begäran. Försök igen när servern är tillgänglig.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Kontrollen tog för lång tid och avbröts. Inget resultat.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned kunde inte nås. Inget resultat.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned är upptagen just nu. Inget resultat. Försök igen om en minut.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned returnerade ett fel. Inget resultat.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Svaret kunde inte läsas, så det finns inget resultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>låsa upp ditt lösenordsvalv</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>visa ett sparat lösenord</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>ändra en sparad inloggning</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>radera en sparad inloggning</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importera inloggningar till valvet</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>hantera lösenordssynkning</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synka dina sparade inloggningar</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Använd mapp</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synkad mapp</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-konto</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Lösenord kopierat. Det rensas från urklipp om 60 sekunder.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Användarnamn kopierat.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-postadress kopierad.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kunde inte kopiera. Försök igen.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Det fungerade inte. Inget ändrades.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Det fungerade inte. Inget sparades.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Inloggning sparad.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Inloggning uppdaterad.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Inloggning raderad.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Inga inloggningar hittades i filen.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importerade inloggningar: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importerade inloggningar: %d. Deras engångskoder sparas för Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Kontrollen kunde inte köras.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Ange en reläadress, till exempel https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Det är ingen webbadress. Prova https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Använd HTTPS. Okrypterad HTTP godtas bara för localhost på den här datorn.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Utelämna användarnamn och lösenord. Inloggningen sker i webbläsaren.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Ange bara adressen, utan sökväg, fråga eller fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Öppna Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Lås valvet</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Öppna godkännandeinkorgen</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Avsluta Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Valvet är upplåst</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Valvet är låst</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Sök inloggningar</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiera</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopiera lösenord</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importera inloggningar…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Var finns dina lösenord nu?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installerad</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Inte installerad</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Annan app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importera direkt</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Med en fil</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password läser inloggningarna som sparats i %@ på den här datorn.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Nyckelringen kan be dig att låsa upp den först.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Öppna %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Välj %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Spara filen på skrivbordet.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kom tillbaka hit och välj filen.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exportera dina lösenord som en CSV-fil från den andra appen.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öppna</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Radera filen efteråt. Alla som öppnar den kan läsa dina lösenord.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importera från %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Välj fil…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Inga sparade inloggningar hittades i %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Inget tillstånd gavs, så inget importerades.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Inloggningarna som sparats i %@ kunde inte läsas. Importera med en fil i stället.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synka lösenord</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Klar</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synka via</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Webbplatsinloggningar med användarnamn eller e-postadress kan synkas. Andra inloggningar stannar på den här datorn.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Hantera enheter i Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Enhetstoken från Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Välj samma synkade mapp på varje enhet, en som din synkklient håller uppdaterad. En lokal mapp behåller den krypterade filen på den här datorn.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Välj mapp…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Återställningsnyckel</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Använd nyckeln från din andra enhet eller skapa en nyckel för din första synkning. Spara en kopia. Anslutningen startar en ny sammanslagning och kan återställa inloggningar som raderats på en annan enhet.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Skapa återställningsnyckel</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Dölj nyckel</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Visa nyckel</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopiera nyckel</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Förkasta ändringar</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Byt enhetstoken…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Byt mapp…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Koppla från…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synka nu</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synkar…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Starta en ny sammanslagning?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Starta ny sammanslagning</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Anslutningen har ett annat eller overifierat valv. Inloggningar som raderats på en enhet kan återställas från den andra.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Koppla från den här datorn?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Koppla från</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Detta tar bort den sparade anslutningen och återställningsnyckeln från den här datorn. Spara en kopia av nyckeln för att kunna ansluta igen.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopierat</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Dölj lösenord</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Visa lösenord</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Uppskattad styrka</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Mycket svagt</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Svagt</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Godtagbart</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Starkt</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Mycket starkt</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Ej bedömt</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Sök i kända dataintrång</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Sök efter lösenordet i Have I Been Pwned. Bara de fem första tecknen i dess hash lämnar din dator.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Kontrollerar med Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Lösenordet har förekommit en gång i kända dataintrång. Välj ett nytt lösenord och byt det överallt där du använder det.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Lösenordet har förekommit %lld gånger i kända dataintrång. Välj ett nytt lösenord och byt det överallt där du använder det.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Ingen träff i kända dataintrång. Det kan ändå ha exponerats på andra sätt.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Valvet låses snart. Fortsätt redigera för att hålla det öppet.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Fortsätt redigera</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Lägg till inloggning</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Redigera inloggning</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Webbplats</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Användarnamn</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-postadress</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Lösenord</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generera lösenord</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Fler alternativ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Välj en bild…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Ta bort bild</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Bilden kunde inte användas.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Valvet låses efter 5 minuters inaktivitet. Osparade ändringar går förlorade.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lås</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Utseende</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Ljust</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Mörkt</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Ljudeffekter</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relä-URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Använd lokalt relä</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Sök</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Rensa sökning</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synka</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Inga träffar</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Inga kontouppgifter</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Välj en inloggning</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Markera en inloggning till vänster för att visa eller kopiera den.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Ditt valv är tomt</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Inget att vakta än. Lägg till en inloggning och ge den här dörren något att göra.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Lösenordet är dolt</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Engångskod</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Sparas för Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Hämta Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopiera användarnamn</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopiera e-postadress</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Redigera…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Radera…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>kontrollera ett sparat lösenord</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tillbaka</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Radera inloggningen?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Den tas bort från valvet på den här datorn och kan inte återställas.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Radera</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Lås upp…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifiera med fingeravtryck eller ditt inloggningslösenord för att öppna det.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifiera med ditt inloggningslösenord för att öppna det.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsätt</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Hjälpprogrammet som verifierar dig saknas i den här installationen, så valvet förblir låst. Installera om Kestravond Password för att åtgärda det.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Dina inställningar kunde inte läsas, så standardinställningarna används och webbplatsikoner är avstängda tills Kestravond Password startas igen. Den skadade filen har bytt namn till %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Dina inställningar kunde inte läsas, så standardinställningarna används och webbplatsikoner är avstängda tills Kestravond Password startas igen. Inställningsfilen har lämnats som den var.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Inställningen för webbplatsikoner kunde inte läsas, så webbplatsikoner är avstängda tills Kestravond Password startas igen.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Nyckelringen är låst. Lås upp den och försök igen. Inget ändrades.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Valvets objekt saknas i nyckelringen. Inget ändrades.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Ett annat program har ändrat valvet i nyckelringen under tiden. Inget ändrades.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Ingen nyckelringstjänst är tillgänglig. Starta en och försök igen. Inget ändrades.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Nyckelringen svarade inte i tid. Försök igen om en stund. Inget ändrades.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Nyckelringen kunde inte spara eftersom disken är full. Inget ändrades.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Nyckelringen kunde inte slutföra begäran. Försök igen senare. Inget ändrades.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Nyckelringen avvisade begäran. Inget ändrades.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password vill %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopiera ett sparat lösenord</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>redigera en sparad inloggning</translation>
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
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Arkiv</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Lägg till inloggning</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importera inloggningar…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Redigera</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ångra</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Gör om</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Klipp ut</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Klistra in</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Markera allt</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fönster</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Godkännandeinkorgen kunde inte öppnas</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Ingen webbläsare tog emot %@. Kontrollera relä-URL:en och din standardwebbläsare.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Filen kunde inte läsas.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Filen är för stor eller för djupt nästlad för att kunna läsas, så inget importerades.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Språk</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Sök språk</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Använd enhetens språk</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Inga matchande språk</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Ditt lösenordsvalv</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Spara dina webbplatsinloggningar här. Öppna valvet med din enhet när du behöver dem.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Du godkänner varje inloggning</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>När en assistent ber om att få logga in granskar du webbplatsen, kontot och uppgiften innan du bestämmer dig.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Spara din första inloggning</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Öppna valvet och välj ”Lägg till inloggning”. Du kan ange ett lösenord eller generera ett när du sparar.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Välkommen tillbaka</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Steg %1$@ av %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsätt</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Öppna valvet</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Öppna valvdörren</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tillbaka</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Hoppa över intro</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Stäng av ljud</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Slå på ljud</translation>
        </message>
    </context>
</TS>
