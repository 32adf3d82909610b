<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Boksen er optaget. Luk alle andre kopier af Password, og prøv igen.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Boksen er låst.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Du blev ikke bekræftet, så intet blev åbnet.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Denne computer har hverken fingeraftryk eller login-adgangskode til at bekræfte dig, så boksen forbliver låst.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Den gemte boks kunne ikke læses. Den er ikke rørt, og boksen forbliver låst.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Det login findes ikke længere.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Angiv det websted eller den app, dette login er til.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Angiv en adgangskode.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Et af felterne er for langt.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Websted, brugernavn og mailadresse må ikke indeholde linjeskift.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Noterne er for lange.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login synkroniseret.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login synkroniseret. %lld beholdt kun på denne computer (appnavn eller ingen kontooplysninger).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld logins synkroniseret.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld logins synkroniseret. %2$lld beholdt kun på denne computer (appnavn eller ingen kontooplysninger).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Forbindelsen er afbrudt. Dine lokale logins og den krypterede kopi er stadig tilgængelige.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Gendannelsesnøglen er kopieret i 45 sekunder.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Mappen er ikke tilgængelig. Tilslut den igen i din filhåndtering, eller vælg »Skift mappe«.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synkroniseringen kunne ikke fuldføres. Tjek din forbindelse eller mappen, og prøv igen.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Nogle elementer mangler stadig forbedret nøgleringsbeskyttelse. Password prøver igen, næste gang du låser op.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Din boks er ændret. Synkroniser igen for at få dine seneste ændringer med.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>To synkroniserede logins har samme id. Intet blev ændret.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Dette er en anden synkroniseret boks. Tjek kontoen eller den valgte mappe.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Angiv gendannelsesnøglen på 44 tegn fra din anden enhed, eller opret en nøgle til en ny boks.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Boksen indeholder ulæselige eller dublerede poster. Intet blev importeret.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Nøglen kunne ikke åbne den synkroniserede boks. Tjek din gendannelsesnøgle. Den synkroniserede kopi er ikke rørt.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Boksen overskrider synkroniseringsgrænsen på 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>En anden enhed har opdateret boksen. Klik på »Synkroniser nu« for at flette den nyeste kopi.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Den tidligere synkroniserede boks mangler. Gendan filen, eller opret forbindelse til den rigtige destination igen.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Din synkroniserede mappe har modstridende kopier af boksen. Behold den ønskede kopi i din filhåndtering, og fjern den anden, før du synkroniserer igen.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Dit synkroniseringsprogram har endnu ikke hentet din boks til denne computer. Lad det hente filen, og prøv så »Synkroniser nu« igen.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Kontoen accepterede ikke denne enhedstoken. Hent en ny token i din Kestravond-konto.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synkroniseringstjenesten kunne ikke fuldføre anmodningen. Prøv igen, når serveren er tilgængelig.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Tjekket tog for lang tid og blev stoppet. Intet blev afklaret.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned kunne ikke kontaktes. Intet blev afklaret.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned har travlt lige nu. Intet blev afklaret. Prøv igen om et minut.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned returnerede en fejl. Intet blev afklaret.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Svaret kunne ikke læses, så der er intet resultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>låse din adgangskodeboks op</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>vise en gemt adgangskode</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>ændre et gemt login</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>slette et gemt login</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importere logins til din boks</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>administrere synkronisering af adgangskoder</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synkronisere dine gemte logins</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Brug mappe</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synkroniseret mappe</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-konto</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Adgangskoden er kopieret. Den ryddes fra udklipsholderen om 60 sekunder.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Brugernavnet er kopieret.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Mailadressen er kopieret.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kunne ikke kopiere. Prøv igen.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Det lykkedes ikke. Intet blev ændret.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Det lykkedes ikke. Intet blev gemt.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login gemt.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login opdateret.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login slettet.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Der blev ikke fundet nogen logins i filen.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Importerede logins: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Importerede logins: %d. Deres engangskoder er beholdt til Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Tjekket kunne ikke udføres.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Angiv en relæadresse, f.eks. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Det er ikke en webadresse. Prøv https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Brug HTTPS. Almindelig HTTP accepteres kun for localhost på denne computer.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Udelad brugernavn og adgangskode. Indlogning foregår i browseren.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Brug kun adressen, uden sti, forespørgsel eller fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Åbn Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Lås boks</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Åbn godkendelser</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Afslut Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Boks låst op</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Boks låst</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Søg i logins</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiér</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopiér adgangskode</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importér logins…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Hvor er dine adgangskoder nu?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installeret</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Ikke installeret</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Anden app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importér direkte</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Med en fil</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password læser de logins, der er gemt i %@ på denne computer.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Din nøglering beder dig muligvis om at låse den op først.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Åbn %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Vælg %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Gem filen på dit skrivebord.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Vend tilbage hertil, og vælg filen.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Eksportér dine adgangskoder som en CSV-fil fra den anden app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Åbn</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Slet filen bagefter. Alle, der åbner den, kan læse dine adgangskoder.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuller</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importér fra %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Vælg fil…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Der blev ikke fundet nogen gemte logins i %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Der blev ikke givet tilladelse, så intet blev importeret.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>De logins, der er gemt i %@, kunne ikke læses. Importér med en fil i stedet.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synkroniser adgangskoder</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Færdig</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synkroniser via</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Webstedslogins med brugernavn eller mailadresse kan synkroniseres. Andre logins bliver på denne computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Administrer enheder i Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Enhedstoken fra Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Vælg den samme synkroniserede mappe på hver enhed, én som dit synkroniseringsprogram holder ajour. En lokal mappe holder den krypterede fil på denne computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Vælg mappe…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Gendannelsesnøgle</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Brug nøglen fra din anden enhed, eller opret en til din første synkronisering. Gem en kopi. Når du forbinder, startes en ny fletning, som kan gendanne logins, der er slettet på en anden enhed.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Opret gendannelsesnøgle</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Skjul nøgle</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Vis nøgle</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopiér nøgle</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Annuller ændringer</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Skift enhedstoken…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Skift mappe…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Afbryd…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synkroniser nu</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synkroniserer…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Start en ny fletning?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Start ny fletning</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Denne forbindelse har en anden eller ubekræftet boks. Logins, der er slettet på én enhed, kan gendannes fra den anden.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Afbryd forbindelsen for denne computer?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Afbryd</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Dette fjerner den gemte forbindelse og gendannelsesnøglen fra denne computer. Gem en kopi af nøglen for at kunne oprette forbindelse igen.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopieret</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Skjul adgangskode</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Vis adgangskode</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Anslået styrke</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Meget svag</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Svag</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Rimelig</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Stærk</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Meget stærk</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Ikke vurderet</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Tjek kendte datalæk</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Tjek denne adgangskode hos Have I Been Pwned. Kun de første fem tegn af dens hash forlader din computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Tjekker hos Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Denne adgangskode er fundet én gang i kendte datalæk. Vælg en ny adgangskode, og skift den alle steder, du bruger den.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Denne adgangskode er fundet %lld gange i kendte datalæk. Vælg en ny adgangskode, og skift den alle steder, du bruger den.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Ingen match i kendte datalæk. Anden eksponering er stadig mulig.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Boksen låses snart. Fortsæt redigeringen for at holde den åben.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Fortsæt redigering</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tilføj login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Rediger login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Websted</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Brugernavn</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Mailadresse</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Adgangskode</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generér adgangskode</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Flere muligheder</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Navn</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ikon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Noter</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Vælg et billede…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Fjern billede</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Billedet kunne ikke bruges.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Boksen låses efter 5 minutters inaktivitet. Ændringer, der ikke er gemt, går tabt.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Gem</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lås</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Indstillinger</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Udseende</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Lyst</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Mørkt</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Lydeffekter</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relæ-URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Brug lokalt relæ</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Søg</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Ryd søgning</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synkroniser</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Ingen resultater</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Ingen kontooplysninger</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Vælg et login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Vælg et login til venstre for at se eller kopiere det.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Din boks er tom</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Intet at vogte endnu. Tilføj et login, og giv denne dør noget at lave.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Adgangskode skjult</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Engangskode</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Beholdt til Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Hent Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopiér brugernavn</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopiér mailadresse</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Rediger…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Slet…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>tjekke en gemt adgangskode</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tilbage</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Slet dette login?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Det fjernes fra boksen på denne computer og kan ikke hentes tilbage.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Slet</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Lås op…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Bekræft med dit fingeraftryk eller din login-adgangskode for at åbne den.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Bekræft med din login-adgangskode for at åbne den.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsæt</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Hjælpeprogrammet, der bekræfter din identitet, mangler i denne installation, så boksen forbliver låst. Geninstaller Kestravond Password for at rette det.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Dine indstillinger kunne ikke læses, så standardindstillingerne bruges, og webstedsikoner er slået fra, indtil Kestravond Password startes igen. Den beskadigede fil er omdøbt til %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Dine indstillinger kunne ikke læses, så standardindstillingerne bruges, og webstedsikoner er slået fra, indtil Kestravond Password startes igen. Indstillingsfilen er ladt, som den var.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Indstillingen for webstedsikoner kunne ikke læses, så webstedsikoner er slået fra, indtil Kestravond Password startes igen.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Nøgleringen er låst. Lås den op, og prøv igen. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Boksens element mangler i nøgleringen. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Et andet program har ændret boksen i nøgleringen i mellemtiden. Intet blev ændret.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Der er ingen nøgleringstjeneste tilgængelig. Start en, og prøv igen. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Nøgleringen svarede ikke i tide. Prøv igen om lidt. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Nøgleringen kunne ikke gemme, fordi disken er fuld. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Nøgleringen kunne ikke gennemføre anmodningen. Prøv igen senere. Intet blev ændret.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Nøgleringen afviste anmodningen. Intet blev ændret.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password vil %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopiere en gemt adgangskode</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>redigere et gemt login</translation>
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
            <translation>Indstillinger</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fil</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Tilføj login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importér logins…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Rediger</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Fortryd</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Gentag</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Klip</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Sæt ind</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Vælg alt</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Vindue</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Luk</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Godkendelserne kunne ikke åbnes</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Ingen browser accepterede %@. Tjek relæ-URL’en og din standardbrowser.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Filen kunne ikke læses.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Filen er for stor eller for dybt indlejret til at blive læst, så intet blev importeret.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Sprog</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Luk</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Søg efter sprog</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Brug enhedens sprog</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Ingen matchende sprog</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Din adgangskodeboks</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Gem dine webstedslogins her. Åbn din boks med din enhed, når du skal bruge dem.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Du godkender hver indlogning</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Når en assistent beder om at logge ind, så tjek websted, konto og opgave, før du beslutter dig.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Gem dit første login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Åbn din boks, og vælg »Tilføj login«. Du kan angive en adgangskode eller generere en, når du gemmer.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Velkommen tilbage</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Trin %1$@ af %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsæt</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Åbn boks</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Åbn boksens dør</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tilbage</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Spring intro over</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Slå lyd fra</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Slå lyd til</translation>
        </message>
    </context>
</TS>
