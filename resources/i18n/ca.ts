<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>La caixa forta està ocupada. Tanqueu qualsevol altra instància de Password i torneu-ho a provar.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>La caixa forta està bloquejada.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>No s’ha verificat la vostra identitat, per tant no s’ha obert res.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Aquest ordinador no té empremta digital ni contrasenya d’inici de sessió per verificar-vos, per tant la caixa forta continua bloquejada.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>No s’ha pogut llegir la caixa forta desada. No s’ha modificat i continua bloquejada.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Aquesta credencial ja no existeix.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Introduïu el lloc web o l’aplicació d’aquesta credencial.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Introduïu una contrasenya.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Un dels camps és massa llarg.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>El lloc web, el nom d’usuari i l’adreça electrònica no poden contenir salts de línia.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Les notes són massa llargues.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>S’ha sincronitzat 1 credencial.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>S’ha sincronitzat 1 credencial. Se n’han mantingut %lld només en aquest ordinador (nom d’aplicació o sense dades del compte).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>S’han sincronitzat %lld credencials.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>S’han sincronitzat %1$lld credencials. Se n’han mantingut %2$lld només en aquest ordinador (nom d’aplicació o sense dades del compte).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Desconnectat. Les credencials locals i la còpia xifrada continuen disponibles.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Clau de recuperació copiada durant 45 segons.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Aquesta carpeta no està disponible. Torneu-la a connectar al gestor de fitxers o trieu «Canvia la carpeta».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>La sincronització no s’ha pogut completar. Comproveu la connexió o la carpeta i torneu-ho a provar.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Alguns elements encara necessiten la protecció millorada del clauer. Password ho tornarà a provar el proper cop que desbloquegeu.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>La caixa forta ha canviat. Torneu a sincronitzar per incloure-hi els darrers canvis.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dues credencials sincronitzades tenen el mateix ID. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Aquesta és una altra caixa forta sincronitzada. Comproveu el compte o la carpeta seleccionada.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Introduïu la clau de recuperació de 44 caràcters de l’altre dispositiu, o creeu una clau per a una caixa forta nova.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Aquesta caixa forta conté registres il·legibles o duplicats. No s’ha importat res.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Aquesta clau no ha pogut obrir la caixa forta sincronitzada. Comproveu la clau de recuperació. La còpia sincronitzada no s’ha tocat.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Aquesta caixa forta supera el límit de sincronització de 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Un altre dispositiu ha actualitzat la caixa forta. Feu clic a «Sincronitza ara» per fusionar la còpia més recent.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>No es troba la caixa forta sincronitzada anterior. Restaureu el fitxer o torneu-vos a connectar a la destinació correcta.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>La carpeta sincronitzada té còpies en conflicte d’aquesta caixa forta. Conserveu la que vulgueu al gestor de fitxers i suprimiu l’altra abans de tornar a sincronitzar.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>El client de sincronització encara no ha baixat la caixa forta en aquest ordinador. Deixeu que baixi el fitxer i torneu a provar «Sincronitza ara».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>El compte no ha acceptat aquest testimoni del dispositiu. Obteniu-ne un de nou al vostre compte de Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>El servei de sincronització no ha pogut completar la sol·licitud. Torneu-ho a provar quan el servidor estigui disponible.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>La comprovació ha trigat massa i s’ha aturat. No s’ha obtingut cap informació.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>No s’ha pogut contactar amb Have I Been Pwned. No s’ha obtingut cap informació.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned està ocupat ara mateix. No s’ha obtingut cap informació. Torneu-ho a provar d’aquí a un minut.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ha retornat un error. No s’ha obtingut cap informació.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>No s’ha pogut llegir la resposta, per tant no hi ha cap resultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>desbloquejar la caixa forta de contrasenyes</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>mostrar una contrasenya desada</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>canviar una credencial desada</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>suprimir una credencial desada</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importar credencials a la caixa forta</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gestionar la sincronització de contrasenyes</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sincronitzar les credencials desades</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Utilitza la carpeta</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Carpeta sincronitzada</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Compte de Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>S’ha copiat la contrasenya. S’esborrarà del porta-retalls d’aquí a 60 segons.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>S’ha copiat el nom d’usuari.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>S’ha copiat l’adreça electrònica.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>No s’ha pogut copiar. Torneu-ho a provar.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>No ha funcionat. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>No ha funcionat. No s’ha desat res.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>S’ha desat la credencial.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>S’ha actualitzat la credencial.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>S’ha suprimit la credencial.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>No s’ha trobat cap credencial en aquest fitxer.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Credencials importades: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Credencials importades: %d. Els seus codis d’un sol ús es conserven per a Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>No s’ha pogut fer la comprovació.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Introduïu l’adreça d’un repetidor, com ara https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Això no és una adreça web. Proveu https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Utilitzeu HTTPS. L’HTTP simple només s’accepta per a localhost en aquest ordinador.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>No hi incloeu cap nom d’usuari ni contrasenya. L’inici de sessió es fa al navegador.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Utilitzeu només l’adreça, sense camí, consulta ni fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Obre Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Bloqueja la caixa forta</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Obre les aprovacions</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Surt de Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Caixa forta desbloquejada</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Caixa forta bloquejada</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Cerca credencials</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copia la contrasenya</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importa credencials…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>On són ara les vostres contrasenyes?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instal·lat</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>No instal·lat</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Una altra aplicació</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importa directament</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Amb un fitxer</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password llegeix les credencials desades a %@ en aquest ordinador.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>És possible que el clauer us demani que el desbloquegeu primer.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Obriu %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Trieu %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Deseu el fitxer a l’escriptori.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Torneu aquí i trieu aquest fitxer.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exporteu les contrasenyes com a fitxer CSV des de l’altra aplicació.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Obre</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Suprimiu el fitxer després. Qualsevol que l’obri pot llegir les vostres contrasenyes.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel·la</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importa de %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Tria un fitxer…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>No s’ha trobat cap credencial desada a %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>No s’ha concedit el permís, per tant no s’ha importat res.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>No s’han pogut llegir les credencials desades a %@. Importeu-les amb un fitxer.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sincronitza les contrasenyes</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fet</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sincronitza amb</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Les credencials de llocs web amb nom d’usuari o adreça electrònica es poden sincronitzar. Les altres es queden en aquest ordinador.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gestiona els dispositius a Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Testimoni del dispositiu de Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Trieu la mateixa carpeta sincronitzada a cada dispositiu, una que el client de sincronització mantingui al dia. Una carpeta local manté el fitxer xifrat en aquest ordinador.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Tria una carpeta…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Clau de recuperació</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Utilitzeu la clau de l’altre dispositiu, o creeu-ne una per a la primera sincronització. Guardeu-ne una còpia. En connectar-vos s’inicia una fusió des de zero que pot restaurar credencials suprimides en un altre dispositiu.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Crea una clau de recuperació</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Amaga la clau</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Mostra la clau</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copia la clau</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Descarta els canvis</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Canvia el testimoni del dispositiu…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Canvia la carpeta…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Desconnecta…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sincronitza ara</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>S’està sincronitzant…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Voleu fusionar des de zero?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Fusiona des de zero</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Aquesta connexió té una caixa forta diferent o sense verificar. Les credencials suprimides en un dispositiu es poden restaurar des de l’altre.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Voleu desconnectar aquest ordinador?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconnecta</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Se suprimiran d’aquest ordinador la connexió desada i la clau de recuperació. Guardeu una còpia de la clau per tornar-vos a connectar.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiat</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Amaga la contrasenya</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostra la contrasenya</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Seguretat estimada</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Molt feble</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Feble</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Acceptable</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Forta</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Molt forta</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Sense valorar</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Comprova filtracions conegudes</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Comproveu aquesta contrasenya a Have I Been Pwned. Només els cinc primers caràcters del seu hash surten de l’ordinador.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>S’està comprovant amb Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Aquesta contrasenya ha aparegut una vegada en filtracions conegudes. Trieu-ne una de nova i canvieu-la a tot arreu on la feu servir.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Aquesta contrasenya ha aparegut %lld vegades en filtracions conegudes. Trieu-ne una de nova i canvieu-la a tot arreu on la feu servir.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Cap coincidència en filtracions conegudes. Tot i així, hi pot haver altres exposicions.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>La caixa forta es bloquejarà aviat. Continueu editant per mantenir-la oberta.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continua editant</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Afegeix una credencial</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Edita la credencial</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Lloc web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nom d’usuari</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adreça electrònica</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contrasenya</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Genera una contrasenya</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Més opcions</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icona</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Tria una imatge…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Elimina la imatge</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>No s’ha pogut utilitzar aquesta imatge.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>La caixa forta es bloqueja després de 5 minuts d’inactivitat. Els canvis no desats es perden.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Bloqueja</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuració</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparença</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clar</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Fosc</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efectes de so</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL del repetidor</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Utilitza un repetidor local</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Esborra la cerca</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sincronitza</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Cap coincidència</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Sense dades del compte</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Trieu una credencial</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Seleccioneu una credencial a l’esquerra per veure-la o copiar-la.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>La caixa forta és buida</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Encara no hi ha res a protegir. Afegiu una credencial i doneu feina a aquesta porta.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Contrasenya amagada</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Codi d’un sol ús</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Es conserva per a Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Obtén Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copia el nom d’usuari</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copia l’adreça electrònica</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Edita…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Suprimeix…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>comprovar una contrasenya desada</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Enrere</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Voleu suprimir aquesta credencial?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Se suprimirà de la caixa forta d’aquest ordinador i no es podrà recuperar.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Suprimeix</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Desbloqueja…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifiqueu la vostra identitat amb l’empremta digital o la contrasenya d’inici de sessió per obrir-la.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifiqueu la vostra identitat amb la contrasenya d’inici de sessió per obrir-la.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Falta en aquesta instal·lació l'auxiliar que et verifica, així que la caixa forta continua bloquejada. Torna a instal·lar Kestravond Password per solucionar-ho.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>No s’ha pogut llegir la configuració, així que s’utilitzen els valors per defecte i les icones dels llocs web estan desactivades fins que Kestravond Password es torni a iniciar. El fitxer danyat s’ha canviat de nom a %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>No s’ha pogut llegir la configuració, així que s’utilitzen els valors per defecte i les icones dels llocs web estan desactivades fins que Kestravond Password es torni a iniciar. El fitxer de configuració s’ha deixat tal com era.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>No s’ha pogut llegir el paràmetre de les icones dels llocs web, així que les icones dels llocs web estan desactivades fins que Kestravond Password es torni a iniciar.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>El clauer està bloquejat. Desbloquegeu-lo i torneu-ho a provar. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Falta l’element de la caixa forta al clauer. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Mentrestant, un altre programa ha canviat la caixa forta al clauer. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>No hi ha cap servei de clauer disponible. Inicieu-ne un i torneu-ho a provar. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>El clauer no ha respost a temps. Torneu-ho a provar d’aquí a un moment. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>El clauer no ha pogut desar perquè el disc és ple. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>El clauer no ha pogut completar la sol·licitud. Torneu-ho a provar més tard. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>El clauer ha rebutjat la sol·licitud. No s’ha canviat res.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password vol %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copiar una contrasenya desada</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>editar una credencial desada</translation>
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
            <translation>Configuració</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fitxer</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Afegeix una credencial</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importa credencials…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edita</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfés</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refés</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Retalla</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Enganxa</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecciona-ho tot</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Finestra</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tanca</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>No s’han pogut obrir les aprovacions</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Cap navegador ha acceptat %@. Comproveu l’URL del repetidor i el navegador per defecte.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>No s’ha pogut llegir aquest fitxer.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Aquest fitxer és massa gran o està massa imbricat per llegir-lo, per tant no s’ha importat res.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Llengua</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tanca</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Cerca llengües</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Utilitza la llengua del dispositiu</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Cap llengua coincident</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>La vostra caixa forta de contrasenyes</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Deseu aquí les credencials dels llocs web. Obriu la caixa forta amb el dispositiu quan les necessiteu.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Aproveu cada inici de sessió</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Quan un assistent demani iniciar sessió, reviseu el lloc web, el compte i la tasca abans de decidir.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Deseu la primera credencial</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Obriu la caixa forta i trieu «Afegeix una credencial». Podeu escriure una contrasenya o generar-ne una en desar.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Hola de nou</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Pas %1$@ de %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Obre la caixa forta</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Obre la porta de la caixa forta</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Enrere</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Omet la introducció</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Silencia l’àudio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Activa l’àudio</translation>
        </message>
    </context>
</TS>
