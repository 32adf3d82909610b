<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Seiful este ocupat. Închideți orice altă instanță Password și încercați din nou.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Seiful este blocat.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Identitatea nu v-a fost verificată, așa că nu s-a deschis nimic.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Acest computer nu are amprentă sau parolă de autentificare pentru a vă verifica, așa că seiful rămâne blocat.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Seiful salvat nu a putut fi citit. A rămas neatins, iar seiful rămâne blocat.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Acest login nu mai există.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Introduceți site-ul sau aplicația pentru acest login.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Introduceți o parolă.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Unul dintre câmpuri este prea lung.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Site-ul, numele de utilizator și adresa de e-mail nu pot conține întreruperi de rând.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Notițele sunt prea lungi.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login sincronizat.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login sincronizat. Păstrate doar pe acest computer: %lld (nume de aplicație sau fără date de cont).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Loginuri sincronizate: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Loginuri sincronizate: %1$lld. Păstrate doar pe acest computer: %2$lld (nume de aplicație sau fără date de cont).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Deconectat. Loginurile locale și copia criptată sunt în continuare disponibile.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Cheie de recuperare copiată pentru 45 de secunde.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Acest dosar nu este disponibil. Reconectați-l în managerul de fișiere sau alegeți „Schimbă dosarul”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Sincronizarea nu s-a putut finaliza. Verificați conexiunea sau dosarul și încercați din nou.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Unele elemente au încă nevoie de protecția îmbunătățită a portcheiului. Password va încerca din nou la următoarea deblocare.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Seiful s-a modificat. Sincronizați din nou pentru a include ultimele modificări.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Două loginuri sincronizate au același ID. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Acesta este alt seif sincronizat. Verificați contul sau dosarul selectat.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Introduceți cheia de recuperare de 44 de caractere de pe celălalt dispozitiv sau creați o cheie pentru un seif nou.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Acest seif conține înregistrări ilizibile sau duplicate. Nu s-a importat nimic.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Cu această cheie nu s-a putut deschide seiful sincronizat. Verificați cheia de recuperare. Copia sincronizată a rămas neatinsă.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Acest seif depășește limita de sincronizare de 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Alt dispozitiv a actualizat seiful. Faceți clic pe „Sincronizează acum” pentru a îmbina cea mai recentă copie.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Seiful sincronizat anterior lipsește. Restaurați fișierul sau reconectați-vă la destinația corectă.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Dosarul sincronizat conține copii în conflict ale acestui seif. Păstrați copia dorită în managerul de fișiere și eliminați-o pe cealaltă înainte de a sincroniza din nou.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Clientul de sincronizare nu a descărcat încă seiful pe acest computer. Lăsați-l să descarce fișierul, apoi încercați din nou „Sincronizează acum”.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Contul nu a acceptat acest token de dispozitiv. Obțineți un token nou din contul Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Serviciul de sincronizare nu a putut finaliza cererea. Încercați din nou când serverul este disponibil.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Verificarea a durat prea mult și a fost oprită. Nu s-a aflat nimic.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned nu a putut fi contactat. Nu s-a aflat nimic.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned este ocupat acum. Nu s-a aflat nimic. Încercați din nou peste un minut.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned a returnat o eroare. Nu s-a aflat nimic.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Răspunsul nu a putut fi citit, așa că nu există niciun rezultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>deblocarea seifului de parole</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>afișarea unei parole salvate</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>modificarea unui login salvat</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>ștergerea unui login salvat</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importarea loginurilor în seif</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gestionarea sincronizării parolelor</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sincronizarea loginurilor salvate</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Folosește dosarul</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Dosar sincronizat</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Cont Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Parolă copiată. Va fi ștearsă din clipboard în 60 de secunde.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nume de utilizator copiat.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Adresă de e-mail copiată.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Nu s-a putut copia. Încercați din nou.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Nu a funcționat. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Nu a funcționat. Nu s-a salvat nimic.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login salvat.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login actualizat.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login șters.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Nu s-au găsit loginuri în acel fișier.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Loginuri importate: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Loginuri importate: %d. Codurile lor unice sunt păstrate pentru Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Verificarea nu a putut fi efectuată.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Introduceți adresa unui releu, de exemplu https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Aceasta nu este o adresă web. Încercați https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Folosiți HTTPS. HTTP simplu este acceptat doar pentru localhost pe acest computer.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Nu includeți nume de utilizator sau parolă. Autentificarea rămâne în browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Folosiți doar adresa, fără cale, interogare sau fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Deschide Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Blochează seiful</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Deschide aprobările</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Ieși din Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Seif deblocat</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Seif blocat</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Caută loginuri</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiază</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copiază parola</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importă loginuri…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Unde sunt acum parolele dvs.?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalat</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Neinstalat</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Altă aplicație</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Import direct</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Cu un fișier</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password citește loginurile salvate în %@ pe acest computer.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Portcheiul vă poate cere mai întâi să-l deblocați.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Deschideți %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Alegeți %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Salvați fișierul pe desktop.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Reveniți aici și alegeți acel fișier.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exportați parolele ca fișier CSV din cealaltă aplicație.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Deschide</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Ștergeți apoi fișierul. Oricine îl deschide vă poate citi parolele.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulează</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importă din %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Alege fișierul…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Nu s-au găsit loginuri salvate în %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Permisiunea nu a fost acordată, așa că nu s-a importat nimic.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Loginurile salvate în %@ nu au putut fi citite. Importați-le cu un fișier.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sincronizează parolele</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gata</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sincronizare prin</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Loginurile de site-uri cu nume de utilizator sau adresă de e-mail se pot sincroniza. Celelalte rămân pe acest computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gestionați dispozitivele în Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token de dispozitiv din Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Alegeți același dosar sincronizat pe fiecare dispozitiv, unul pe care clientul de sincronizare îl ține la zi. Un dosar local păstrează fișierul criptat pe acest computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Alege dosarul…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Cheie de recuperare</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Folosiți cheia de pe celălalt dispozitiv sau creați una pentru prima sincronizare. Păstrați o copie. Conectarea pornește o îmbinare de la zero și poate restaura loginuri șterse pe alt dispozitiv.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Creează cheie de recuperare</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ascunde cheia</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Afișează cheia</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copiază cheia</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Renunță la modificări</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Schimbă tokenul de dispozitiv…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Schimbă dosarul…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Deconectează…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sincronizează acum</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Se sincronizează…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Începeți o îmbinare de la zero?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Îmbină de la zero</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Această conexiune are un seif diferit sau neverificat. Loginurile șterse pe un dispozitiv pot fi restaurate de pe celălalt.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Deconectați acest computer?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Deconectează</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Conexiunea salvată și cheia de recuperare vor fi eliminate de pe acest computer. Păstrați o copie a cheii pentru a vă reconecta.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiat</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ascunde parola</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Afișează parola</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Putere estimată</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Foarte slabă</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Slabă</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Acceptabilă</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Puternică</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Foarte puternică</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Neevaluată</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Verifică breșele cunoscute</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Verificați această parolă la Have I Been Pwned. Doar primele cinci caractere ale hashului ei părăsesc computerul.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Se verifică la Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Această parolă a apărut o dată în breșe de securitate cunoscute. Alegeți o parolă nouă și schimbați-o peste tot unde o folosiți.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Această parolă a apărut în breșe de securitate cunoscute (număr de apariții: %lld). Alegeți o parolă nouă și schimbați-o peste tot unde o folosiți.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Nicio potrivire în breșele cunoscute. Alte expuneri sunt totuși posibile.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Seiful se va bloca în curând. Continuați editarea pentru a-l păstra deschis.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continuă editarea</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Adaugă login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Editează loginul</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nume de utilizator</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adresă de e-mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Parolă</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generează parolă</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Mai multe opțiuni</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nume</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Pictogramă</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notițe</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Alege o imagine…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Elimină imaginea</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Imaginea nu a putut fi folosită.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Seiful se blochează după 5 minute de inactivitate. Modificările nesalvate se pierd.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvează</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Blochează</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Setări</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aspect</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Luminos</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Întunecat</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efecte sonore</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL releu</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Folosește releu local</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Caută</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Șterge căutarea</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sincronizează</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Niciun rezultat</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Fără date de cont</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Alegeți un login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Selectați un login din stânga pentru a-l vedea sau copia.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Seiful este gol</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Nimic de păzit deocamdată. Adăugați un login și dați-i acestei uși o treabă.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Parolă ascunsă</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Cod unic</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Păstrat pentru Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Obține Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copiază numele de utilizator</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copiază adresa de e-mail</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Editează…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Șterge…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>verificarea unei parole salvate</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Înapoi</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Ștergeți acest login?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Va fi eliminat din seiful acestui computer și nu poate fi recuperat.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Șterge</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Deblochează…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verificați-vă identitatea cu amprenta sau cu parola de autentificare pentru a-l deschide.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verificați-vă identitatea cu parola de autentificare pentru a-l deschide.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuă</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Din această instalare lipsește programul ajutător care te verifică, așa că seiful rămâne blocat. Reinstalează Kestravond Password pentru a remedia problema.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Setările nu au putut fi citite, așa că se folosesc valorile implicite, iar pictogramele site-urilor sunt dezactivate până la următoarea pornire a Kestravond Password. Fișierul deteriorat a fost redenumit %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Setările nu au putut fi citite, așa că se folosesc valorile implicite, iar pictogramele site-urilor sunt dezactivate până la următoarea pornire a Kestravond Password. Fișierul de setări a fost lăsat așa cum era.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Setarea pentru pictogramele site-urilor nu a putut fi citită, așa că pictogramele site-urilor sunt dezactivate până la următoarea pornire a Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Portcheiul este blocat. Deblocați-l și încercați din nou. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Elementul seifului lipsește din portchei. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Între timp, un alt program a modificat seiful din portchei. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nu este disponibil niciun serviciu de portchei. Porniți unul și încercați din nou. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Portcheiul nu a răspuns la timp. Încercați din nou peste câteva momente. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Portcheiul nu a putut salva deoarece discul este plin. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Portcheiul nu a putut finaliza cererea. Încercați din nou mai târziu. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Portcheiul a refuzat cererea. Nu s-a modificat nimic.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password cere permisiunea pentru %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copierea unei parole salvate</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>editarea unui login salvat</translation>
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
            <translation>Setări</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fișier</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Adaugă login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importă loginuri…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editare</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Anulează</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refă</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Decupează</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Lipește</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selectează tot</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fereastră</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Închide</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Aprobările nu au putut fi deschise</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Niciun browser nu a acceptat %@. Verificați URL-ul releului și browserul implicit.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Fișierul nu a putut fi citit.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Fișierul este prea mare sau imbricat prea adânc pentru a fi citit, așa că nu s-a importat nimic.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Limbă</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Închide</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Caută limbi</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Folosește limba dispozitivului</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Nicio limbă potrivită</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Seiful dvs. de parole</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Salvați aici loginurile site-urilor. Deschideți seiful cu dispozitivul când aveți nevoie de ele.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Aprobați fiecare autentificare</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Când un asistent cere să se autentifice, verificați site-ul, contul și sarcina înainte de a decide.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Salvați primul login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Deschideți seiful și alegeți „Adaugă login”. Puteți introduce o parolă sau genera una la salvare.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Bine ați revenit</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Pasul %1$@ din %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuă</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Deschide seiful</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Deschide ușa seifului</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Înapoi</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Omite introducerea</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Dezactivează sunetul</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Activează sunetul</translation>
        </message>
    </context>
</TS>
