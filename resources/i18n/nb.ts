<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Hvelvet er opptatt. Lukk andre åpne kopier av Kestravond Password og prøv igjen.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Hvelvet er låst.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Du ble ikke bekreftet, så ingenting ble åpnet.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Denne datamaskinen har verken fingeravtrykk eller påloggingspassord å bekrefte deg med, så hvelvet forblir låst.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Det lagrede hvelvet kunne ikke leses. Det er ikke endret, og hvelvet forblir låst.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Påloggingen finnes ikke lenger.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Skriv inn nettstedet eller appen denne påloggingen gjelder.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Skriv inn et passord.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Ett av feltene er for langt.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Nettsted, brukernavn og e-postadresse kan ikke inneholde linjeskift.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Notatene er for lange.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Synkroniserte 1 pålogging.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Synkroniserte 1 pålogging. Beholdt %lld bare på denne datamaskinen (appnavn eller mangler kontoopplysninger).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Synkroniserte %lld pålogginger.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Synkroniserte %1$lld pålogginger. Beholdt %2$lld bare på denne datamaskinen (appnavn eller mangler kontoopplysninger).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Frakoblet. De lokale påloggingene dine og den krypterte kopien er fortsatt tilgjengelige.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Gjenopprettingsnøkkelen er kopiert i 45 sekunder.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Denne mappen er utilgjengelig. Koble den til igjen i filbehandleren, eller velg «Bytt mappe».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synkroniseringen kunne ikke fullføres. Sjekk tilkoblingen eller mappen og prøv igjen.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Noen elementer trenger fortsatt oppgradert beskyttelse i nøkkelringen. Kestravond Password prøver igjen neste gang du låser opp.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Hvelvet er endret. Synkroniser på nytt for å ta med de siste endringene dine.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>To synkroniserte pålogginger har samme id. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Dette er et annet synkronisert hvelv. Sjekk kontoen eller den valgte mappen.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Skriv inn gjenopprettingsnøkkelen på 44 tegn fra den andre enheten din, eller opprett en nøkkel for et nytt hvelv.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Hvelvet inneholder uleselige eller dupliserte oppføringer. Ingenting ble importert.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Denne nøkkelen kunne ikke åpne det synkroniserte hvelvet. Sjekk gjenopprettingsnøkkelen. Den synkroniserte kopien ble ikke endret.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Hvelvet overskrider synkroniseringsgrensen på 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>En annen enhet har oppdatert hvelvet. Klikk på «Synkroniser nå» for å slå sammen den nyeste kopien.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Det forrige synkroniserte hvelvet mangler. Gjenopprett filen eller koble til riktig mål igjen.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Den synkroniserte mappen har motstridende kopier av hvelvet. Behold kopien du vil ha i filbehandleren, og fjern den andre før du synkroniserer igjen.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Synkroniseringsklienten har ikke lastet ned hvelvet til denne datamaskinen ennå. La den laste ned filen, og prøv «Synkroniser nå» igjen.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Kontoen godtok ikke dette enhetstokenet. Hent et nytt token i Kestravond-kontoen din.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synkroniseringstjenesten kunne ikke fullføre forespørselen. Prøv igjen når serveren er tilgjengelig.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Kontrollen tok for lang tid og ble stoppet. Ingen resultater.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Fikk ikke kontakt med Have I Been Pwned. Ingen resultater.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned er opptatt akkurat nå. Ingen resultater. Prøv igjen om et minutt.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned returnerte en feil. Ingen resultater.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Svaret kunne ikke leses, så det finnes ikke noe resultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>låse opp passordhvelvet ditt</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>vise et lagret passord</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>endre en lagret pålogging</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>slette en lagret pålogging</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importere pålogginger til hvelvet ditt</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>administrere passordsynkronisering</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synkronisere de lagrede påloggingene dine</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Bruk mappe</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synkronisert mappe</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-konto</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Passord kopiert. Det fjernes fra utklippstavlen om 60 sekunder.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Brukernavn kopiert.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-postadresse kopiert.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kunne ikke kopiere. Prøv igjen.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Det fungerte ikke. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Det fungerte ikke. Ingenting ble lagret.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Pålogging lagret.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Pålogging oppdatert.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Pålogging slettet.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Fant ingen pålogginger i den filen.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Pålogginger importert: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Pålogginger importert: %d. Engangskodene deres beholdes for Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Kontrollen kunne ikke kjøres.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Skriv inn en reléadresse, for eksempel https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Det er ikke en nettadresse. Prøv https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Bruk HTTPS. Ukryptert HTTP godtas bare for localhost på denne datamaskinen.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Utelat brukernavn og passord. Påloggingen skjer i nettleseren.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Bruk bare adressen, uten bane, spørring eller fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Åpne Kestravond® Password …</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Lås hvelvet</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Åpne godkjenningsinnboksen</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Avslutt Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Hvelvet er låst opp</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Hvelvet er låst</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Søk i pålogginger</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopier</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopier passord</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importer pålogginger …</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Hvor er passordene dine nå?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installert</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Ikke installert</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Annen app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importer direkte</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Med en fil</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password leser påloggingene som er lagret i %@ på denne datamaskinen.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Nøkkelringen kan be deg om å låse den opp først.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Åpne %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Velg %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Lagre filen på skrivebordet.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kom tilbake hit og velg den filen.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Eksporter passordene dine som en CSV-fil fra den andre appen.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Åpne</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Slett filen etterpå. Alle som åpner den, kan lese passordene dine.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importer fra %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Velg fil …</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Fant ingen lagrede pålogginger i %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Tillatelse ble ikke gitt, så ingenting ble importert.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Påloggingene som er lagret i %@, kunne ikke leses. Importer med en fil i stedet.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synkroniser passord</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Ferdig</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synkroniser med</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Nettstedspålogginger med brukernavn eller e-postadresse kan synkroniseres. Andre pålogginger blir på denne datamaskinen.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Administrer enheter i Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Enhetstoken fra Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Velg den samme synkroniserte mappen på hver enhet, en som synkroniseringsklienten holder oppdatert. En lokal mappe beholder den krypterte filen på denne datamaskinen.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Velg mappe …</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Gjenopprettingsnøkkel</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Bruk nøkkelen fra den andre enheten din, eller opprett en nøkkel for den første synkroniseringen. Ta vare på en kopi. Tilkobling starter en ny sammenslåing og kan gjenopprette pålogginger som er slettet på en annen enhet.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Opprett gjenopprettingsnøkkel</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Skjul nøkkel</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Vis nøkkel</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopier nøkkel</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Forkast endringer</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Bytt enhetstoken …</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Bytt mappe …</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Koble fra …</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synkroniser nå</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synkroniserer …</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Vil du starte en ny sammenslåing?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Start ny sammenslåing</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Denne tilkoblingen har et annet eller ubekreftet hvelv. Pålogginger som er slettet på én enhet, kan gjenopprettes fra den andre.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Vil du koble fra denne datamaskinen?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Koble fra</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Dette fjerner den lagrede tilkoblingen og gjenopprettingsnøkkelen fra denne datamaskinen. Ta vare på en kopi av nøkkelen for å koble til igjen.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Skjul passord</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Vis passord</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Beregnet styrke</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Svært svakt</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Svakt</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Middels</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Sterkt</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Svært sterkt</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Ikke vurdert</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Sjekk kjente datalekkasjer</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Sjekk dette passordet mot Have I Been Pwned. Bare de fem første tegnene i hashen forlater datamaskinen din.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Sjekker med Have I Been Pwned …</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dette passordet har dukket opp én gang i kjente datalekkasjer. Velg et nytt passord og bytt det overalt der du bruker det.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dette passordet har dukket opp %lld ganger i kjente datalekkasjer. Velg et nytt passord og bytt det overalt der du bruker det.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Ingen treff i kjente datalekkasjer. Det kan likevel ha blitt eksponert på andre måter.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Hvelvet låses snart. Fortsett å redigere for å holde det åpent.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Fortsett å redigere</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Legg til pålogging</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Rediger pålogging</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Nettsted</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Brukernavn</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-postadresse</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passord</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generer passord</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Flere valg</translation>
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
            <translation>Notater</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Velg et bilde …</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Fjern bilde</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Det bildet kunne ikke brukes.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Hvelvet låses etter 5 minutter uten aktivitet. Ulagrede endringer går tapt.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lagre</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lås</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Innstillinger</translation>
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
            <translation>Relé-URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Bruk lokalt relé</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Søk</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Tøm søk</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synkroniser</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Ingen treff</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Ingen kontoopplysninger</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Velg en pålogging</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Velg en pålogging til venstre for å se eller kopiere den.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Hvelvet ditt er tomt</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Ingenting å vokte ennå. Legg til en pålogging og gi denne døren noe å gjøre.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Passordet er skjult</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Engangskode</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Beholdes for Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Hent Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopier brukernavn</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopier e-postadresse</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Rediger …</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Slett …</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>sjekke et lagret passord</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tilbake</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Vil du slette denne påloggingen?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Den fjernes fra hvelvet på denne datamaskinen og kan ikke hentes tilbake.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Slett</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Lås opp …</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Bekreft med fingeravtrykk eller påloggingspassordet ditt for å åpne det.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Bekreft med påloggingspassordet ditt for å åpne det.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsett</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Hjelpeprogrammet som bekrefter hvem du er, mangler i denne installasjonen, så hvelvet forblir låst. Installer Kestravond Password på nytt for å rette det.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Innstillingene dine kunne ikke leses, så standardverdiene brukes og nettstedikoner er slått av til Kestravond Password startes på nytt. Den skadde filen har fått nytt navn: %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Innstillingene dine kunne ikke leses, så standardverdiene brukes og nettstedikoner er slått av til Kestravond Password startes på nytt. Innstillingsfilen er latt være slik den var.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Innstillingen for nettstedikoner kunne ikke leses, så nettstedikoner er slått av til Kestravond Password startes på nytt.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Nøkkelringen er låst. Lås den opp og prøv igjen. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Hvelvets element mangler i nøkkelringen. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Et annet program har endret hvelvet i nøkkelringen i mellomtiden. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Ingen nøkkelringtjeneste er tilgjengelig. Start en og prøv igjen. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Nøkkelringen svarte ikke i tide. Prøv igjen om litt. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Nøkkelringen kunne ikke lagre fordi disken er full. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Nøkkelringen kunne ikke fullføre forespørselen. Prøv igjen senere. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Nøkkelringen avviste forespørselen. Ingenting ble endret.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password vil %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopiere et lagret passord</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>redigere en lagret pålogging</translation>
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
            <translation>Innstillinger</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fil</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Legg til pålogging</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importer pålogginger …</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Rediger</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Angre</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Gjør om</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Klipp ut</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Lim inn</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Merk alt</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Vindu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Lukk</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Godkjenningsinnboksen kunne ikke åpnes</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Ingen nettleser godtok %@. Sjekk relé-URL-en og standardnettleseren din.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Den filen kunne ikke leses.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Den filen er for stor eller for dypt nestet til å leses, så ingenting ble importert.</translation>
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
            <translation>Lukk</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Søk etter språk</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Bruk enhetens språk</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Ingen samsvarende språk</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Passordhvelvet ditt</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Lagre nettstedspåloggingene dine her. Åpne hvelvet med enheten din når du trenger dem.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Du godkjenner hver pålogging</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Når en assistent ber om å logge på, ser du over nettstedet, kontoen og oppgaven før du bestemmer deg.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Lagre din første pålogging</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Åpne hvelvet og velg «Legg til pålogging». Du kan skrive inn et passord eller generere et når du lagrer.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Velkommen tilbake</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Trinn %1$@ av %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsett</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Åpne hvelvet</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Åpne hvelvdøren</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tilbake</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Hopp over introen</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Slå av lyd</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Slå på lyd</translation>
        </message>
    </context>
</TS>
