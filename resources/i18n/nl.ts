<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>De kluis is bezet. Sluit andere exemplaren van Password en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>De kluis is vergrendeld.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Je bent niet geverifieerd, dus er is niets geopend.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Deze computer heeft geen vingerafdruk of inlogwachtwoord om je te verifiëren, dus de kluis blijft vergrendeld.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>De opgeslagen kluis kan niet worden gelezen. Hij is ongewijzigd gelaten en blijft vergrendeld.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Die login bestaat niet meer.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Voer de website of app in waarvoor deze login is.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Voer een wachtwoord in.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Een van de velden is te lang.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>De website, gebruikersnaam en het e-mailadres mogen geen regeleinden bevatten.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>De notities zijn te lang.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login gesynchroniseerd.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login gesynchroniseerd. %lld alleen op deze computer bewaard (appnaam of geen accountgegevens).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld logins gesynchroniseerd.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld logins gesynchroniseerd. %2$lld alleen op deze computer bewaard (appnaam of geen accountgegevens).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Verbinding verbroken. Je lokale logins en de versleutelde kopie zijn nog beschikbaar.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Herstelsleutel 45 seconden gekopieerd.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Deze map is niet beschikbaar. Koppel hem opnieuw in je bestandsbeheerder of kies ‘Map wijzigen’.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synchroniseren is niet gelukt. Controleer je verbinding of de map en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Sommige items hebben nog verbeterde sleutelbosbeveiliging nodig. Password probeert het opnieuw wanneer je de kluis weer ontgrendelt.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Je kluis is gewijzigd. Synchroniseer opnieuw om je laatste wijzigingen mee te nemen.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Twee gesynchroniseerde logins hebben dezelfde ID. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Dit is een andere gesynchroniseerde kluis. Controleer het account of de gekozen map.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Voer de herstelsleutel van 44 tekens van je andere apparaat in, of maak een sleutel voor een nieuwe kluis.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Deze kluis bevat onleesbare of dubbele records. Er is niets geïmporteerd.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Met deze sleutel kon de gesynchroniseerde kluis niet worden geopend. Controleer je herstelsleutel. De gesynchroniseerde kopie is ongemoeid gelaten.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Deze kluis overschrijdt de synchronisatielimiet van 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Een ander apparaat heeft de kluis bijgewerkt. Klik op ‘Nu synchroniseren’ om de nieuwste kopie samen te voegen.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>De eerder gesynchroniseerde kluis ontbreekt. Herstel het bestand of maak opnieuw verbinding met de juiste bestemming.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Je gesynchroniseerde map bevat conflicterende kopieën van deze kluis. Bewaar de gewenste kopie in je bestandsbeheerder en verwijder de andere voordat je opnieuw synchroniseert.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Je synchronisatieprogramma heeft je kluis nog niet naar deze computer gedownload. Laat het het bestand downloaden en probeer daarna opnieuw ‘Nu synchroniseren’.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Het account heeft dit apparaattoken niet geaccepteerd. Haal een nieuw token op in je Kestravond-account.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>De synchronisatiedienst kon het verzoek niet voltooien. Probeer het opnieuw wanneer de server beschikbaar is.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>De controle duurde te lang en is gestopt. Er is niets te weten gekomen.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned is niet bereikbaar. Er is niets te weten gekomen.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned is nu bezet. Er is niets te weten gekomen. Probeer het over een minuut opnieuw.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned gaf een fout terug. Er is niets te weten gekomen.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Het antwoord kan niet worden gelezen, dus er is geen resultaat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>je wachtwoordkluis ontgrendelen</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>een opgeslagen wachtwoord tonen</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>een opgeslagen login wijzigen</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>een opgeslagen login verwijderen</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>logins in je kluis importeren</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>wachtwoordsynchronisatie beheren</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>je opgeslagen logins synchroniseren</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Map gebruiken</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Gesynchroniseerde map</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-account</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Wachtwoord gekopieerd. Het wordt over 60 seconden van het klembord gewist.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Gebruikersnaam gekopieerd.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-mailadres gekopieerd.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopiëren mislukt. Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Dat is niet gelukt. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Dat is niet gelukt. Er is niets opgeslagen.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login opgeslagen.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login bijgewerkt.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login verwijderd.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Er zijn geen logins in dat bestand gevonden.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Geïmporteerde logins: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Geïmporteerde logins: %d. Hun eenmalige codes zijn bewaard voor Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>De controle kon niet worden uitgevoerd.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Voer een relay-adres in, zoals https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Dat is geen webadres. Probeer https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Gebruik HTTPS. Gewone HTTP wordt alleen geaccepteerd voor localhost op deze computer.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Laat gebruikersnaam en wachtwoord weg. Inloggen blijft in de browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Gebruik alleen het adres, zonder pad, query of fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password openen…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Kluis vergrendelen</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Goedkeuringen openen</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password afsluiten</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Kluis ontgrendeld</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Kluis vergrendeld</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Logins zoeken</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Wachtwoord kopiëren</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Logins importeren…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Waar staan je wachtwoorden nu?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Geïnstalleerd</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Andere app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Direct importeren</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Met een bestand</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password leest de logins die in %@ op deze computer zijn opgeslagen.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Je sleutelbos vraagt je mogelijk eerst om hem te ontgrendelen.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Open %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Kies %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Sla het bestand op je bureaublad op.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Kom hier terug en kies dat bestand.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exporteer je wachtwoorden als CSV-bestand vanuit de andere app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Verwijder het bestand daarna. Iedereen die het opent, kan je wachtwoorden lezen.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importeren uit %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Bestand kiezen…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Geen opgeslagen logins gevonden in %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Er is geen toestemming gegeven, dus er is niets geïmporteerd.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>De logins die in %@ zijn opgeslagen, kunnen niet worden gelezen. Importeer in plaats daarvan met een bestand.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Wachtwoorden synchroniseren</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Klaar</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchroniseren via</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Websitelogins met een gebruikersnaam of e-mailadres kunnen worden gesynchroniseerd. Andere logins blijven op deze computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Apparaten beheren in Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Apparaattoken uit Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Kies op elk apparaat dezelfde gesynchroniseerde map, een die je synchronisatieprogramma bijhoudt. Een lokale map houdt het versleutelde bestand op deze computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Map kiezen…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Herstelsleutel</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Gebruik de sleutel van je andere apparaat, of maak een sleutel voor je eerste synchronisatie. Bewaar een kopie. Verbinden start een nieuwe samenvoeging en kan logins herstellen die op een ander apparaat zijn verwijderd.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Herstelsleutel maken</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Sleutel verbergen</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Sleutel tonen</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Sleutel kopiëren</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Wijzigingen annuleren</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Apparaattoken wijzigen…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Map wijzigen…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Verbinding verbreken…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Nu synchroniseren</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synchroniseren…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Opnieuw samenvoegen?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Opnieuw samenvoegen</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Deze verbinding heeft een andere of niet-geverifieerde kluis. Logins die op het ene apparaat zijn verwijderd, kunnen vanaf het andere worden hersteld.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Verbinding van deze computer verbreken?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Verbreken</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Hiermee worden de opgeslagen verbinding en de herstelsleutel van deze computer verwijderd. Bewaar een kopie van de sleutel om opnieuw verbinding te maken.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Gekopieerd</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Wachtwoord verbergen</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Wachtwoord tonen</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Geschatte sterkte</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Zeer zwak</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Zwak</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Redelijk</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Sterk</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Zeer sterk</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Niet beoordeeld</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Controleren op datalekken</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Controleer dit wachtwoord bij Have I Been Pwned. Alleen de eerste vijf tekens van de hash verlaten je computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Controleren bij Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dit wachtwoord kwam één keer voor in bekende datalekken. Kies een nieuw wachtwoord en wijzig het overal waar je het gebruikt.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Dit wachtwoord kwam %lld keer voor in bekende datalekken. Kies een nieuw wachtwoord en wijzig het overal waar je het gebruikt.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Geen overeenkomst in bekende datalekken. Andere blootstellingen zijn nog steeds mogelijk.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>De kluis wordt binnenkort vergrendeld. Ga door met bewerken om hem open te houden.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Doorgaan met bewerken</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Login toevoegen</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Login bewerken</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Gebruikersnaam</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mailadres</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Wachtwoord genereren</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Meer opties</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Pictogram</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Afbeelding kiezen…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Afbeelding verwijderen</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Die afbeelding kan niet worden gebruikt.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>De kluis wordt na 5 minuten inactiviteit vergrendeld. Niet-opgeslagen wijzigingen gaan verloren.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Vergrendelen</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systeem</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Donker</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Geluidseffecten</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relay-URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Lokale relay gebruiken</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Zoekopdracht wissen</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchroniseren</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Geen resultaten</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Geen accountgegevens</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Kies een login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Selecteer links een login om hem te bekijken of te kopiëren.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Je kluis is leeg</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Nog niets te bewaken. Voeg een login toe en geef deze deur iets te doen.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Wachtwoord verborgen</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Eenmalige code</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Bewaard voor Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator downloaden</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Gebruikersnaam kopiëren</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>E-mailadres kopiëren</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Bewerken…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Verwijderen…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>een opgeslagen wachtwoord controleren</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Deze login verwijderen?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Hij wordt uit de kluis van deze computer verwijderd en kan niet worden teruggehaald.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Ontgrendelen…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifieer met je vingerafdruk of je inlogwachtwoord om hem te openen.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifieer met je inlogwachtwoord om hem te openen.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Het hulpprogramma dat je verifieert ontbreekt in deze installatie, dus de kluis blijft vergrendeld. Installeer Kestravond Password opnieuw om dit op te lossen.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Je instellingen konden niet worden gelezen, dus de standaardwaarden worden gebruikt en websitepictogrammen staan uit tot Kestravond Password opnieuw wordt gestart. Het beschadigde bestand is hernoemd naar %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Je instellingen konden niet worden gelezen, dus de standaardwaarden worden gebruikt en websitepictogrammen staan uit tot Kestravond Password opnieuw wordt gestart. Het instellingenbestand is gelaten zoals het was.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>De instelling voor websitepictogrammen kon niet worden gelezen, dus websitepictogrammen staan uit tot Kestravond Password opnieuw wordt gestart.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>De sleutelbos is vergrendeld. Ontgrendel hem en probeer het opnieuw. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Het kluisitem ontbreekt in de sleutelbos. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Een ander programma heeft de kluis in de sleutelbos intussen gewijzigd. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Er is geen sleutelbosdienst beschikbaar. Start er een en probeer het opnieuw. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>De sleutelbos antwoordde niet op tijd. Probeer het zo opnieuw. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>De sleutelbos kon niet opslaan omdat de schijf vol is. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>De sleutelbos kon het verzoek niet voltooien. Probeer het later opnieuw. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>De sleutelbos heeft het verzoek geweigerd. Er is niets gewijzigd.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password wil %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>een opgeslagen wachtwoord kopiëren</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>een opgeslagen login bewerken</translation>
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
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Login toevoegen</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Logins importeren…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles selecteren</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Venster</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>De goedkeuringen konden niet worden geopend</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Geen enkele browser accepteerde %@. Controleer de relay-URL en je standaardbrowser.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Dat bestand kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Dat bestand is te groot of te diep genest om te lezen, dus er is niets geïmporteerd.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Talen zoeken</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Apparaattaal gebruiken</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Geen overeenkomende talen</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Je wachtwoordkluis</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Bewaar hier je websitelogins. Open je kluis met je apparaat wanneer je ze nodig hebt.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Jij keurt elke aanmelding goed</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Als een assistent wil inloggen, controleer dan de website, het account en de taak voordat je beslist.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Sla je eerste login op</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Open je kluis en kies ‘Login toevoegen’. Je kunt een wachtwoord invoeren of er een genereren bij het opslaan.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Welkom terug</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Stap %1$@ van %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Kluis openen</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>De kluisdeur openen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Intro overslaan</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Geluid dempen</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Geluid inschakelen</translation>
        </message>
    </context>
</TS>
