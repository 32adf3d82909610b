<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>La cassaforte è occupata. Chiudi le altre istanze di Password e riprova.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>La cassaforte è bloccata.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>La tua identità non è stata verificata, quindi non è stato aperto nulla.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Questo computer non ha né impronta digitale né password di accesso per verificarti, quindi la cassaforte resta bloccata.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Impossibile leggere la cassaforte salvata. Non è stata modificata e resta bloccata.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Quel login non esiste più.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Inserisci il sito web o l’app a cui si riferisce questo login.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Inserisci una password.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Uno dei campi è troppo lungo.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Sito web, nome utente e indirizzo email non possono contenere interruzioni di riga.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Le note sono troppo lunghe.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login sincronizzato.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login sincronizzato. %lld conservati solo su questo computer (nome dell’app o nessun dato dell’account).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld login sincronizzati.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld login sincronizzati. %2$lld conservati solo su questo computer (nome dell’app o nessun dato dell’account).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Disconnesso. I tuoi login locali e la copia cifrata sono ancora disponibili.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Chiave di recupero copiata per 45 secondi.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Questa cartella non è disponibile. Ricollegala nel gestore file o scegli «Cambia cartella».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Impossibile completare la sincronizzazione. Controlla la connessione o la cartella e riprova.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Alcuni elementi richiedono ancora la protezione avanzata del portachiavi. Password riproverà al prossimo sblocco.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>La tua cassaforte è cambiata. Sincronizza di nuovo per includere le ultime modifiche.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Due login sincronizzati hanno lo stesso ID. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Questa è un’altra cassaforte sincronizzata. Controlla l’account o la cartella selezionata.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Inserisci la chiave di recupero di 44 caratteri dell’altro dispositivo oppure crea una chiave per una nuova cassaforte.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Questa cassaforte contiene record illeggibili o duplicati. Non è stato importato nulla.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Impossibile aprire la cassaforte sincronizzata con questa chiave. Controlla la chiave di recupero. La copia sincronizzata non è stata toccata.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Questa cassaforte supera il limite di sincronizzazione di 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Un altro dispositivo ha aggiornato la cassaforte. Fai clic su «Sincronizza ora» per unire la copia più recente.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>La cassaforte sincronizzata precedente non è stata trovata. Ripristina il file o ricollegati alla destinazione corretta.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>La cartella sincronizzata contiene copie in conflitto di questa cassaforte. Tieni quella che vuoi nel gestore file ed elimina l’altra prima di sincronizzare di nuovo.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Il client di sincronizzazione non ha ancora scaricato la cassaforte su questo computer. Lascia che scarichi il file, poi riprova «Sincronizza ora».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>L’account non ha accettato questo token del dispositivo. Ottieni un nuovo token nel tuo account Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Il servizio di sincronizzazione non è riuscito a completare la richiesta. Riprova quando il server sarà disponibile.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Il controllo ha richiesto troppo tempo ed è stato interrotto. Non è emerso nulla.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Impossibile raggiungere Have I Been Pwned. Non è emerso nulla.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned è occupato al momento. Non è emerso nulla. Riprova tra un minuto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ha restituito un errore. Non è emerso nulla.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Impossibile leggere la risposta, quindi non c’è alcun risultato.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>sbloccare la cassaforte delle password</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>mostrare una password salvata</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>modificare un login salvato</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>eliminare un login salvato</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importare login nella cassaforte</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gestire la sincronizzazione delle password</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sincronizzare i login salvati</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Usa cartella</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Cartella sincronizzata</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Account Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Password copiata. Verrà cancellata dagli appunti tra 60 secondi.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nome utente copiato.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Indirizzo email copiato.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Impossibile copiare. Riprova.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Non ha funzionato. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Non ha funzionato. Non è stato salvato nulla.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login salvato.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login aggiornato.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login eliminato.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Nessun login trovato in quel file.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Login importati: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Login importati: %d. I relativi codici monouso sono conservati per Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Impossibile eseguire il controllo.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Inserisci l’indirizzo di un relay, ad esempio https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Non è un indirizzo web. Prova https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Usa HTTPS. HTTP semplice è accettato solo per localhost su questo computer.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Non includere nome utente o password. L’accesso resta nel browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Usa solo l’indirizzo, senza percorso, query o frammento.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Apri Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Blocca cassaforte</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Apri approvazioni</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Esci da Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Cassaforte sbloccata</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Cassaforte bloccata</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Cerca login</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copia password</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importa login…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Dove sono ora le tue password?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installato</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Non installato</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Altra app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importa direttamente</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Con un file</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password legge i login salvati in %@ su questo computer.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Il portachiavi potrebbe chiederti prima di sbloccarlo.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Apri %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Scegli %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Salva il file sulla Scrivania.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Torna qui e scegli quel file.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Esporta le password come file CSV dall’altra app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Elimina il file dopo l’uso. Chiunque lo apra può leggere le tue password.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importa da %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Scegli file…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Nessun login salvato trovato in %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>L’autorizzazione non è stata concessa, quindi non è stato importato nulla.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Impossibile leggere i login salvati in %@. Importa invece tramite un file.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sincronizza password</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sincronizza con</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>I login di siti web con nome utente o indirizzo email possono essere sincronizzati. Gli altri restano su questo computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gestisci i dispositivi in Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token del dispositivo da Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Scegli la stessa cartella sincronizzata su ogni dispositivo, una che il client di sincronizzazione mantiene allineata. Una cartella locale tiene il file cifrato su questo computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Scegli cartella…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Chiave di recupero</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Usa la chiave dell’altro dispositivo o creane una per la prima sincronizzazione. Conservane una copia. La connessione avvia una nuova unione e può ripristinare login eliminati su un altro dispositivo.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Crea chiave di recupero</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Nascondi chiave</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Mostra chiave</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copia chiave</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Annulla modifiche</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Cambia token del dispositivo…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Cambia cartella…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Disconnetti…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sincronizza ora</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Sincronizzazione…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Avviare una nuova unione?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Avvia nuova unione</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Questa connessione ha una cassaforte diversa o non verificata. I login eliminati su un dispositivo possono essere ripristinati dall’altro.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Disconnettere questo computer?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>La connessione salvata e la chiave di recupero verranno rimosse da questo computer. Conserva una copia della chiave per ricollegarti.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiato</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Nascondi password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostra password</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Robustezza stimata</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Molto debole</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Debole</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Discreta</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Forte</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Molto forte</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Non valutata</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Controlla violazioni note</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Controlla questa password su Have I Been Pwned. Solo i primi cinque caratteri del suo hash lasciano il tuo computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Controllo con Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Questa password è comparsa una volta in violazioni di dati note. Scegli una nuova password e cambiala ovunque la usi.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Questa password è comparsa %lld volte in violazioni di dati note. Scegli una nuova password e cambiala ovunque la usi.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Nessuna corrispondenza nelle violazioni note. Altre esposizioni sono comunque possibili.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>La cassaforte si bloccherà a breve. Continua a modificare per tenerla aperta.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continua a modificare</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Aggiungi login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Modifica login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Sito web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nome utente</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Indirizzo email</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Genera password</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Altre opzioni</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icona</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Scegli un’immagine…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Rimuovi immagine</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Impossibile usare quell’immagine.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>La cassaforte si blocca dopo 5 minuti di inattività. Le modifiche non salvate vanno perse.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Blocca</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Chiaro</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Scuro</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Effetti sonori</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL del relay</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Usa relay locale</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Cancella ricerca</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sincronizza</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nessun risultato</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Nessun dato dell’account</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Scegli un login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Seleziona un login a sinistra per vederlo o copiarlo.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>La tua cassaforte è vuota</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Ancora niente da custodire. Aggiungi un login e dai un lavoro a questa porta.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Password nascosta</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Codice monouso</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Conservato per Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Scarica Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copia nome utente</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copia indirizzo email</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Modifica…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Elimina…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>controllare una password salvata</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Eliminare questo login?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Verrà rimosso dalla cassaforte di questo computer e non potrà essere recuperato.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Sblocca…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifica la tua identità con l’impronta digitale o la password di accesso per aprirla.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifica la tua identità con la password di accesso per aprirla.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>In questa installazione manca il programma di supporto che ti verifica, quindi la cassaforte resta bloccata. Reinstalla Kestravond Password per risolvere.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Non è stato possibile leggere le tue impostazioni, quindi sono in uso quelle predefinite e le icone dei siti web sono disattivate fino al prossimo avvio di Kestravond Password. Il file danneggiato è stato rinominato in %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Non è stato possibile leggere le tue impostazioni, quindi sono in uso quelle predefinite e le icone dei siti web sono disattivate fino al prossimo avvio di Kestravond Password. Il file delle impostazioni è stato lasciato così com’era.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Non è stato possibile leggere l’impostazione delle icone dei siti web, quindi le icone sono disattivate fino al prossimo avvio di Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Il portachiavi è bloccato. Sbloccalo e riprova. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>L’elemento della cassaforte manca nel portachiavi. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Nel frattempo un altro programma ha modificato la cassaforte nel portachiavi. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nessun servizio portachiavi disponibile. Avviane uno e riprova. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Il portachiavi non ha risposto in tempo. Riprova tra un momento. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Il portachiavi non ha potuto salvare perché il disco è pieno. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Il portachiavi non ha potuto completare la richiesta. Riprova più tardi. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Il portachiavi ha rifiutato la richiesta. Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password vuole %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copiare una password salvata</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>modificare un login salvato</translation>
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
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Aggiungi login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importa login…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Finestra</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Impossibile aprire le approvazioni</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Nessun browser ha accettato %@. Controlla l’URL del relay e il browser predefinito.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Impossibile leggere quel file.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Quel file è troppo grande o annidato troppo in profondità per essere letto, quindi non è stato importato nulla.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Cerca lingue</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Usa la lingua del dispositivo</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Nessuna lingua corrispondente</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>La tua cassaforte delle password</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Salva qui i login dei tuoi siti web. Apri la cassaforte con il tuo dispositivo quando ti servono.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Approvi tu ogni accesso</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Quando un assistente chiede di accedere, controlla sito web, account e attività prima di decidere.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Salva il tuo primo login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Apri la cassaforte e scegli «Aggiungi login». Puoi inserire una password o generarne una mentre salvi.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Bentornato</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Passaggio %1$@ di %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Apri cassaforte</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Apri la porta della cassaforte</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Salta introduzione</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Disattiva audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Attiva audio</translation>
        </message>
    </context>
</TS>
