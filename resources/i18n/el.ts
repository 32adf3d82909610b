<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Η κρύπτη είναι απασχολημένη. Κλείστε τυχόν άλλα ανοιχτά αντίγραφα του Kestravond Password και δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Η κρύπτη είναι κλειδωμένη.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Η ταυτότητά σας δεν επαληθεύτηκε, οπότε δεν άνοιξε τίποτα.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Αυτός ο υπολογιστής δεν έχει δακτυλικό αποτύπωμα ή κωδικό σύνδεσης στο σύστημα για να σας επαληθεύσει, οπότε η κρύπτη παραμένει κλειδωμένη.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση της αποθηκευμένης κρύπτης. Έμεινε ανέγγιχτη και η κρύπτη παραμένει κλειδωμένη.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Αυτά τα στοιχεία σύνδεσης δεν υπάρχουν πλέον.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Εισαγάγετε τον ιστότοπο ή την εφαρμογή για την οποία είναι αυτά τα στοιχεία σύνδεσης.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Εισαγάγετε κωδικό πρόσβασης.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Ένα από τα πεδία είναι πολύ μεγάλο.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Ο ιστότοπος, το όνομα χρήστη και η διεύθυνση email δεν μπορούν να περιέχουν αλλαγές γραμμής.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Οι σημειώσεις είναι πολύ μεγάλες.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Συγχρονίστηκαν στοιχεία σύνδεσης: 1.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Συγχρονίστηκαν στοιχεία σύνδεσης: 1. Μόνο σε αυτόν τον υπολογιστή παρέμειναν: %lld (όνομα εφαρμογής ή χωρίς στοιχεία λογαριασμού).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Συγχρονίστηκαν στοιχεία σύνδεσης: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Συγχρονίστηκαν στοιχεία σύνδεσης: %1$lld. Μόνο σε αυτόν τον υπολογιστή παρέμειναν: %2$lld (όνομα εφαρμογής ή χωρίς στοιχεία λογαριασμού).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Αποσυνδέθηκε. Τα τοπικά στοιχεία σύνδεσης και το κρυπτογραφημένο αντίγραφο είναι ακόμη διαθέσιμα.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Το κλειδί ανάκτησης αντιγράφηκε για 45 δευτερόλεπτα.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Αυτός ο φάκελος δεν είναι διαθέσιμος. Συνδέστε τον ξανά στη διαχείριση αρχείων ή επιλέξτε «Αλλαγή φακέλου».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Ο συγχρονισμός δεν ολοκληρώθηκε. Ελέγξτε τη σύνδεση ή τον φάκελο και δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Ορισμένα στοιχεία χρειάζονται ακόμη αναβαθμισμένη προστασία στην κλειδοθήκη. Το Kestravond Password θα δοκιμάσει ξανά την επόμενη φορά που θα ξεκλειδώσετε.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Η κρύπτη άλλαξε. Συγχρονίστε ξανά για να συμπεριληφθούν οι τελευταίες αλλαγές σας.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Δύο συγχρονισμένα στοιχεία σύνδεσης έχουν το ίδιο αναγνωριστικό. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Αυτή είναι διαφορετική συγχρονισμένη κρύπτη. Ελέγξτε τον λογαριασμό ή τον επιλεγμένο φάκελο.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Εισαγάγετε το κλειδί ανάκτησης 44 χαρακτήρων από την άλλη συσκευή σας ή δημιουργήστε κλειδί για νέα κρύπτη.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Αυτή η κρύπτη περιέχει μη αναγνώσιμες ή διπλότυπες εγγραφές. Δεν εισήχθη τίποτα.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Αυτό το κλειδί δεν άνοιξε τη συγχρονισμένη κρύπτη. Ελέγξτε το κλειδί ανάκτησης. Το συγχρονισμένο αντίγραφο έμεινε ως είχε.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Αυτή η κρύπτη υπερβαίνει το όριο συγχρονισμού των 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Μια άλλη συσκευή ενημέρωσε την κρύπτη. Κάντε κλικ στο «Συγχρονισμός τώρα» για να συγχωνεύσετε το πιο πρόσφατο αντίγραφο.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Η προηγούμενη συγχρονισμένη κρύπτη λείπει. Επαναφέρετε το αρχείο ή συνδεθείτε ξανά στον σωστό προορισμό.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Ο συγχρονισμένος φάκελος έχει αντικρουόμενα αντίγραφα αυτής της κρύπτης. Κρατήστε το αντίγραφο που θέλετε στη διαχείριση αρχείων και αφαιρέστε το άλλο πριν συγχρονίσετε ξανά.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Το πρόγραμμα συγχρονισμού δεν έχει κατεβάσει ακόμη την κρύπτη σας σε αυτόν τον υπολογιστή. Αφήστε το να κατεβάσει το αρχείο και δοκιμάστε ξανά το «Συγχρονισμός τώρα».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Ο λογαριασμός δεν αποδέχτηκε αυτό το διακριτικό συσκευής. Λάβετε νέο διακριτικό από τον λογαριασμό σας Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Η υπηρεσία συγχρονισμού δεν μπόρεσε να ολοκληρώσει το αίτημα. Δοκιμάστε ξανά όταν ο διακομιστής είναι διαθέσιμος.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Ο έλεγχος διήρκεσε πολύ και διακόπηκε. Κανένα αποτέλεσμα.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Δεν ήταν δυνατή η σύνδεση με το Have I Been Pwned. Κανένα αποτέλεσμα.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Το Have I Been Pwned είναι απασχολημένο αυτή τη στιγμή. Κανένα αποτέλεσμα. Δοκιμάστε ξανά σε ένα λεπτό.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Το Have I Been Pwned επέστρεψε σφάλμα. Κανένα αποτέλεσμα.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση της απάντησης, οπότε δεν υπάρχει αποτέλεσμα.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>ξεκλείδωμα της κρύπτης κωδικών πρόσβασης</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>εμφάνιση αποθηκευμένου κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>αλλαγή αποθηκευμένων στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>διαγραφή αποθηκευμένων στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>εισαγωγή στοιχείων σύνδεσης στην κρύπτη σας</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>διαχείριση συγχρονισμού κωδικών πρόσβασης</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>συγχρονισμός των αποθηκευμένων στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Χρήση φακέλου</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Συγχρονισμένος φάκελος</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Λογαριασμός Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Ο κωδικός πρόσβασης αντιγράφηκε. Θα διαγραφεί από το πρόχειρο σε 60 δευτερόλεπτα.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Το όνομα χρήστη αντιγράφηκε.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Η διεύθυνση email αντιγράφηκε.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Η αντιγραφή απέτυχε. Δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Δεν λειτούργησε. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Δεν λειτούργησε. Δεν αποθηκεύτηκε τίποτα.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Τα στοιχεία σύνδεσης αποθηκεύτηκαν.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Τα στοιχεία σύνδεσης ενημερώθηκαν.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Τα στοιχεία σύνδεσης διαγράφηκαν.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Δεν βρέθηκαν στοιχεία σύνδεσης σε αυτό το αρχείο.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Στοιχεία σύνδεσης που εισήχθησαν: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Στοιχεία σύνδεσης που εισήχθησαν: %d. Οι κωδικοί μίας χρήσης τους διατηρούνται για το Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Δεν ήταν δυνατή η εκτέλεση του ελέγχου.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Εισαγάγετε διεύθυνση αναμεταδότη, π.χ. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Αυτή δεν είναι διεύθυνση ιστού. Δοκιμάστε https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Χρησιμοποιήστε HTTPS. Το απλό HTTP γίνεται δεκτό μόνο για το localhost σε αυτόν τον υπολογιστή.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Παραλείψτε όνομα χρήστη και κωδικό πρόσβασης. Η σύνδεση γίνεται στο πρόγραμμα περιήγησης.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Χρησιμοποιήστε μόνο τη διεύθυνση, χωρίς διαδρομή, ερώτημα ή τμήμα.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Άνοιγμα του Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Κλείδωμα κρύπτης</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Άνοιγμα εισερχομένων εγκρίσεων</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Έξοδος από το Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Η κρύπτη ξεκλειδώθηκε</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Η κρύπτη κλειδώθηκε</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Αναζήτηση στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Αντιγραφή</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Αντιγραφή κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Εισαγωγή στοιχείων σύνδεσης…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Πού βρίσκονται τώρα οι κωδικοί πρόσβασής σας;</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Εγκατεστημένο</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Μη εγκατεστημένο</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Άλλη εφαρμογή</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Απευθείας εισαγωγή</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Με αρχείο</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Το Kestravond® Password διαβάζει τα στοιχεία σύνδεσης που είναι αποθηκευμένα στο %@ σε αυτόν τον υπολογιστή.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Η κλειδοθήκη ίσως σας ζητήσει πρώτα να την ξεκλειδώσετε.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Ανοίξτε το %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Επιλέξτε %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Αποθηκεύστε το αρχείο στην επιφάνεια εργασίας.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Επιστρέψτε εδώ και επιλέξτε αυτό το αρχείο.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Εξαγάγετε τους κωδικούς πρόσβασής σας ως αρχείο CSV από την άλλη εφαρμογή.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Άνοιγμα</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Διαγράψτε το αρχείο μετά. Όποιος το ανοίξει μπορεί να διαβάσει τους κωδικούς πρόσβασής σας.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Εισαγωγή από το %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Επιλογή αρχείου…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Δεν βρέθηκαν αποθηκευμένα στοιχεία σύνδεσης στο %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Δεν δόθηκε άδεια, οπότε δεν εισήχθη τίποτα.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση των στοιχείων σύνδεσης στο %@. Κάντε εισαγωγή με αρχείο.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Συγχρονισμός κωδικών πρόσβασης</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Τέλος</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Συγχρονισμός μέσω</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Τα στοιχεία σύνδεσης ιστοτόπων με όνομα χρήστη ή διεύθυνση email μπορούν να συγχρονιστούν. Τα υπόλοιπα μένουν σε αυτόν τον υπολογιστή.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Διαχείριση συσκευών στο Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Διακριτικό συσκευής από το Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Επιλέξτε τον ίδιο συγχρονισμένο φάκελο σε κάθε συσκευή, έναν που το πρόγραμμα συγχρονισμού σας διατηρεί ενημερωμένο. Με τοπικό φάκελο, το κρυπτογραφημένο αρχείο μένει σε αυτόν τον υπολογιστή.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Επιλογή φακέλου…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Κλειδί ανάκτησης</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Χρησιμοποιήστε το κλειδί από την άλλη συσκευή σας ή δημιουργήστε κλειδί για τον πρώτο συγχρονισμό. Κρατήστε ένα αντίγραφο. Η σύνδεση ξεκινά νέα συγχώνευση και μπορεί να επαναφέρει στοιχεία σύνδεσης που διαγράφηκαν σε άλλη συσκευή.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Δημιουργία κλειδιού ανάκτησης</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Απόκρυψη κλειδιού</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Εμφάνιση κλειδιού</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Αντιγραφή κλειδιού</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Απόρριψη αλλαγών</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Αλλαγή διακριτικού συσκευής…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Αλλαγή φακέλου…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Αποσύνδεση…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Συγχρονισμός τώρα</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Συγχρονισμός…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Έναρξη νέας συγχώνευσης;</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Έναρξη νέας συγχώνευσης</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Αυτή η σύνδεση έχει διαφορετική ή μη επαληθευμένη κρύπτη. Στοιχεία σύνδεσης που διαγράφηκαν σε μία συσκευή μπορεί να επανέλθουν από την άλλη.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Αποσύνδεση αυτού του υπολογιστή;</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Αποσύνδεση</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Έτσι αφαιρούνται η αποθηκευμένη σύνδεση και το κλειδί ανάκτησης από αυτόν τον υπολογιστή. Κρατήστε αντίγραφο του κλειδιού για να συνδεθείτε ξανά.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Αντιγράφηκε</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Απόκρυψη κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Εμφάνιση κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Εκτιμώμενη ισχύς</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Πολύ αδύναμος</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Αδύναμος</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Μέτριος</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Ισχυρός</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Πολύ ισχυρός</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Χωρίς αξιολόγηση</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Έλεγχος γνωστών διαρροών</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Ελέγξτε αυτόν τον κωδικό πρόσβασης στο Have I Been Pwned. Μόνο οι πέντε πρώτοι χαρακτήρες του hash του φεύγουν από τον υπολογιστή σας.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Έλεγχος στο Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Αυτός ο κωδικός πρόσβασης εμφανίστηκε μία φορά σε γνωστές διαρροές δεδομένων. Επιλέξτε νέο κωδικό πρόσβασης και αλλάξτε τον παντού όπου τον χρησιμοποιείτε.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Αυτός ο κωδικός πρόσβασης εμφανίστηκε %lld φορές σε γνωστές διαρροές δεδομένων. Επιλέξτε νέο κωδικό πρόσβασης και αλλάξτε τον παντού όπου τον χρησιμοποιείτε.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Καμία αντιστοίχιση σε γνωστές διαρροές δεδομένων. Άλλες εκθέσεις παραμένουν πιθανές.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Η κρύπτη θα κλειδώσει σύντομα. Συνεχίστε την επεξεργασία για να μείνει ανοιχτή.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Συνέχεια επεξεργασίας</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Προσθήκη στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Επεξεργασία στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Ιστότοπος</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Όνομα χρήστη</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Διεύθυνση email</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Κωδικός πρόσβασης</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Δημιουργία κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Περισσότερες επιλογές</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Εικονίδιο</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Σημειώσεις</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Επιλογή εικόνας…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Αφαίρεση εικόνας</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Δεν ήταν δυνατή η χρήση αυτής της εικόνας.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Η κρύπτη κλειδώνει μετά από 5 λεπτά αδράνειας. Οι μη αποθηκευμένες αλλαγές χάνονται.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Κλείδωμα</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ρυθμίσεις</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Εμφάνιση</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Σύστημα</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Φωτεινή</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Σκοτεινή</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Ηχητικά εφέ</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL αναμεταδότη</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Χρήση τοπικού αναμεταδότη</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Αναζήτηση</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Απαλοιφή αναζήτησης</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Συγχρονισμός</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Κανένα αποτέλεσμα</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Χωρίς στοιχεία λογαριασμού</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Επιλέξτε στοιχεία σύνδεσης</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Επιλέξτε στοιχεία σύνδεσης στα αριστερά για να τα δείτε ή να τα αντιγράψετε.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Η κρύπτη σας είναι κενή</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Τίποτα προς φύλαξη ακόμη. Προσθέστε στοιχεία σύνδεσης και δώστε σε αυτή την πόρτα μια δουλειά.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Ο κωδικός πρόσβασης είναι κρυφός</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Κωδικός μίας χρήσης</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Διατηρείται για το Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Λήψη του Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Αντιγραφή ονόματος χρήστη</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Αντιγραφή διεύθυνσης email</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Επεξεργασία…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Διαγραφή…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>έλεγχος αποθηκευμένου κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Πίσω</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Διαγραφή αυτών των στοιχείων σύνδεσης;</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Θα αφαιρεθούν από την κρύπτη αυτού του υπολογιστή και δεν θα μπορούν να ανακτηθούν.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Ξεκλείδωμα…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Επαληθεύστε με το δακτυλικό σας αποτύπωμα ή τον κωδικό σύνδεσης στο σύστημα για να την ανοίξετε.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Επαληθεύστε με τον κωδικό σύνδεσης στο σύστημα για να την ανοίξετε.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Συνέχεια</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Λείπει από αυτή την εγκατάσταση το βοηθητικό πρόγραμμα που σας επαληθεύει, οπότε η κρύπτη παραμένει κλειδωμένη. Εγκαταστήστε ξανά το Kestravond Password για να διορθωθεί.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεών σας, οπότε χρησιμοποιούνται οι προεπιλογές και τα εικονίδια ιστοτόπων είναι απενεργοποιημένα μέχρι να ξεκινήσει ξανά το Kestravond Password. Το κατεστραμμένο αρχείο μετονομάστηκε σε %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεών σας, οπότε χρησιμοποιούνται οι προεπιλογές και τα εικονίδια ιστοτόπων είναι απενεργοποιημένα μέχρι να ξεκινήσει ξανά το Kestravond Password. Το αρχείο ρυθμίσεων έμεινε όπως ήταν.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση της ρύθμισης για τα εικονίδια ιστοτόπων, οπότε τα εικονίδια ιστοτόπων είναι απενεργοποιημένα μέχρι να ξεκινήσει ξανά το Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Η κλειδοθήκη είναι κλειδωμένη. Ξεκλειδώστε την και δοκιμάστε ξανά. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Το στοιχείο της κρύπτης λείπει από την κλειδοθήκη. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Ένα άλλο πρόγραμμα άλλαξε στο μεταξύ την κρύπτη στην κλειδοθήκη. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Δεν υπάρχει διαθέσιμη υπηρεσία κλειδοθήκης. Ξεκινήστε μία και δοκιμάστε ξανά. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Η κλειδοθήκη δεν απάντησε εγκαίρως. Δοκιμάστε ξανά σε λίγο. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Η κλειδοθήκη δεν μπόρεσε να αποθηκεύσει επειδή ο δίσκος είναι γεμάτος. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Η κλειδοθήκη δεν μπόρεσε να ολοκληρώσει το αίτημα. Δοκιμάστε ξανά αργότερα. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Η κλειδοθήκη απέρριψε το αίτημα. Δεν άλλαξε τίποτα.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Το Kestravond Password ζητά άδεια για %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>αντιγραφή αποθηκευμένου κωδικού πρόσβασης</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>επεξεργασία αποθηκευμένων στοιχείων σύνδεσης</translation>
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
            <translation>Ρυθμίσεις</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Αρχείο</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Προσθήκη στοιχείων σύνδεσης</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Εισαγωγή στοιχείων σύνδεσης…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Επεξεργασία</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Αναίρεση</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Επανάληψη</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Αποκοπή</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Επικόλληση</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Επιλογή όλων</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Παράθυρο</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Δεν ήταν δυνατό το άνοιγμα των εισερχομένων εγκρίσεων</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Κανένα πρόγραμμα περιήγησης δεν δέχτηκε το %@. Ελέγξτε το URL αναμεταδότη και το προεπιλεγμένο πρόγραμμα περιήγησης.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση αυτού του αρχείου.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Αυτό το αρχείο είναι πολύ μεγάλο ή έχει πολύ βαθιά ένθεση για να διαβαστεί, οπότε δεν εισήχθη τίποτα.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Γλώσσα</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Αναζήτηση γλωσσών</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Χρήση γλώσσας συσκευής</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Δεν βρέθηκαν γλώσσες</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Η κρύπτη κωδικών πρόσβασής σας</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Αποθηκεύστε εδώ τα στοιχεία σύνδεσης των ιστοτόπων σας. Ανοίξτε την κρύπτη με τη συσκευή σας όταν τα χρειάζεστε.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Εγκρίνετε εσείς κάθε σύνδεση</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Όταν ένας βοηθός ζητά να συνδεθεί, ελέγξτε τον ιστότοπο, τον λογαριασμό και την εργασία πριν αποφασίσετε.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Αποθηκεύστε τα πρώτα σας στοιχεία σύνδεσης</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Ανοίξτε την κρύπτη και επιλέξτε «Προσθήκη στοιχείων σύνδεσης». Μπορείτε να εισαγάγετε κωδικό πρόσβασης ή να δημιουργήσετε έναν κατά την αποθήκευση.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Καλώς ήρθατε ξανά</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Βήμα %1$@ από %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Συνέχεια</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Άνοιγμα κρύπτης</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Άνοιγμα της πόρτας της κρύπτης</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Πίσω</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Παράλειψη εισαγωγής</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Σίγαση ήχου</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Ενεργοποίηση ήχου</translation>
        </message>
    </context>
</TS>
