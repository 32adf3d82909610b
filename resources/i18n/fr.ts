<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Le coffre est occupé. Fermez toute autre instance de Password et réessayez.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Le coffre est verrouillé.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Votre identité n’a pas été vérifiée, rien n’a donc été ouvert.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Cet ordinateur n’a ni empreinte digitale ni mot de passe de session pour vous vérifier : le coffre reste verrouillé.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Le coffre enregistré n’a pas pu être lu. Il n’a pas été modifié et reste verrouillé.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Cet identifiant n’existe plus.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Saisissez le site web ou l’app concerné par cet identifiant.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Saisissez un mot de passe.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>L’un des champs est trop long.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Le site web, le nom d’utilisateur et l’adresse e-mail ne peuvent pas contenir de saut de ligne.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Les notes sont trop longues.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 identifiant synchronisé.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 identifiant synchronisé. Conservés sur cet ordinateur uniquement : %lld (nom d’app ou aucune info de compte).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld identifiants synchronisés.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld identifiants synchronisés. Conservés sur cet ordinateur uniquement : %2$lld (nom d’app ou aucune info de compte).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Déconnecté. Vos identifiants locaux et la copie chiffrée restent disponibles.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Clé de récupération copiée pour 45 secondes.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Ce dossier est indisponible. Reconnectez-le dans votre gestionnaire de fichiers ou choisissez « Changer de dossier ».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>La synchronisation n’a pas pu aboutir. Vérifiez votre connexion ou le dossier et réessayez.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Certains éléments nécessitent encore la protection renforcée du trousseau. Password réessaiera au prochain déverrouillage.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Votre coffre a changé. Synchronisez à nouveau pour inclure vos dernières modifications.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Deux identifiants synchronisés ont le même ID. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Il s’agit d’un autre coffre synchronisé. Vérifiez le compte ou le dossier sélectionné.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Saisissez la clé de récupération de 44 caractères de votre autre appareil, ou créez une clé pour un nouveau coffre.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Ce coffre contient des enregistrements illisibles ou en double. Rien n’a été importé.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Cette clé n’a pas pu ouvrir le coffre synchronisé. Vérifiez votre clé de récupération. La copie synchronisée a été conservée.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Ce coffre dépasse la limite de synchronisation de 4 Mo.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Un autre appareil a mis à jour le coffre. Cliquez sur « Synchroniser » pour fusionner la copie la plus récente.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Le coffre synchronisé précédent est introuvable. Restaurez le fichier ou reconnectez-vous à la bonne destination.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Votre dossier synchronisé contient des copies en conflit de ce coffre. Gardez celle que vous voulez dans votre gestionnaire de fichiers et supprimez l’autre avant de synchroniser à nouveau.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Votre client de synchronisation n’a pas encore téléchargé votre coffre sur cet ordinateur. Laissez-le télécharger le fichier, puis réessayez « Synchroniser ».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Le compte n’a pas accepté ce jeton d’appareil. Obtenez un nouveau jeton dans votre compte Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Le service de synchronisation n’a pas pu traiter la requête. Réessayez lorsque le serveur sera disponible.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>La vérification a pris trop de temps et a été interrompue. Aucune information n’a été obtenue.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned est injoignable. Aucune information n’a été obtenue.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned est occupé pour le moment. Aucune information n’a été obtenue. Réessayez dans une minute.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned a renvoyé une erreur. Aucune information n’a été obtenue.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>La réponse n’a pas pu être lue, il n’y a donc aucun résultat.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>déverrouiller votre coffre de mots de passe</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>afficher un mot de passe enregistré</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>modifier un identifiant enregistré</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>supprimer un identifiant enregistré</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importer des identifiants dans votre coffre</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gérer la synchronisation des mots de passe</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synchroniser vos identifiants enregistrés</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Utiliser le dossier</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Dossier synchronisé</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Compte Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Mot de passe copié. Il sera effacé du presse-papiers dans 60 secondes.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nom d’utilisateur copié.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Adresse e-mail copiée.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Copie impossible. Réessayez.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Cela n’a pas fonctionné. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Cela n’a pas fonctionné. Rien n’a été enregistré.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Identifiant enregistré.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Identifiant mis à jour.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Identifiant supprimé.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Aucun identifiant trouvé dans ce fichier.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Identifiants importés : %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Identifiants importés : %d. Leurs codes à usage unique sont conservés pour Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>La vérification n’a pas pu être lancée.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Saisissez l’adresse d’un relais, par exemple https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Ce n’est pas une adresse web. Essayez https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Utilisez HTTPS. Le HTTP simple n’est accepté que pour localhost sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>N’incluez ni nom d’utilisateur ni mot de passe. La connexion reste dans le navigateur.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Utilisez l’adresse seule, sans chemin, requête ni fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Ouvrir Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Verrouiller le coffre</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Ouvrir les approbations</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Quitter Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Coffre déverrouillé</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Coffre verrouillé</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Rechercher des identifiants</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copier le mot de passe</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importer des identifiants…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Où sont vos mots de passe actuellement ?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installé</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Non installé</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Autre app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importer directement</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Avec un fichier</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password lit les identifiants enregistrés dans %@ sur cet ordinateur.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Votre trousseau peut d’abord vous demander de le déverrouiller.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Ouvrez %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Choisissez %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Enregistrez le fichier sur votre bureau.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Revenez ici et choisissez ce fichier.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exportez vos mots de passe au format CSV depuis l’autre app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Supprimez ensuite le fichier. Toute personne qui l’ouvre peut lire vos mots de passe.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importer depuis %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Choisir un fichier…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Aucun identifiant enregistré trouvé dans %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>L’autorisation n’a pas été accordée, rien n’a donc été importé.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Les identifiants enregistrés dans %@ n’ont pas pu être lus. Importez plutôt avec un fichier.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synchroniser les mots de passe</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synchroniser via</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Les identifiants de sites web avec un nom d’utilisateur ou une adresse e-mail peuvent être synchronisés. Les autres restent sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gérer les appareils dans Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Jeton d’appareil de Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Choisissez le même dossier synchronisé sur chaque appareil, un dossier que votre client de synchronisation maintient à jour. Un dossier local garde le fichier chiffré sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Choisir un dossier…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Clé de récupération</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Utilisez la clé de votre autre appareil, ou créez-en une pour votre première synchronisation. Gardez-en une copie. La connexion lance une nouvelle fusion et peut restaurer des identifiants supprimés sur un autre appareil.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Créer une clé de récupération</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Masquer la clé</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Afficher la clé</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copier la clé</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Annuler les modifications</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Changer de jeton d’appareil…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Changer de dossier…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Déconnecter…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synchroniser</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synchronisation…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Lancer une nouvelle fusion ?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Lancer la fusion</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Cette connexion comporte un coffre différent ou non vérifié. Les identifiants supprimés sur un appareil peuvent être restaurés depuis l’autre.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Déconnecter cet ordinateur ?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Cela supprime la connexion enregistrée et la clé de récupération de cet ordinateur. Gardez une copie de la clé pour vous reconnecter.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copié</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Masquer le mot de passe</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Afficher le mot de passe</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Robustesse estimée</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Très faible</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Faible</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Forte</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Très forte</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Non évaluée</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Vérifier les fuites connues</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Vérifiez ce mot de passe avec Have I Been Pwned. Seuls les cinq premiers caractères de son hachage quittent votre ordinateur.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Vérification avec Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Ce mot de passe est apparu une fois dans des fuites de données connues. Choisissez-en un nouveau et changez-le partout où vous l’utilisez.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Ce mot de passe est apparu %lld fois dans des fuites de données connues. Choisissez-en un nouveau et changez-le partout où vous l’utilisez.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Aucune correspondance dans les fuites connues. D’autres expositions restent possibles.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Le coffre va bientôt se verrouiller. Continuez la modification pour le garder ouvert.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Ajouter un identifiant</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Modifier l’identifiant</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nom d’utilisateur</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Adresse e-mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Générer un mot de passe</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Plus d’options</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icône</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Choisir une image…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Supprimer l’image</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Cette image n’a pas pu être utilisée.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Le coffre se verrouille après 5 minutes d’inactivité. Les modifications non enregistrées sont perdues.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Verrouiller</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Effets sonores</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL du relais</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Utiliser le relais local</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synchroniser</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Aucune info de compte</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Choisissez un identifiant</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Sélectionnez un identifiant à gauche pour l’afficher ou le copier.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Votre coffre est vide</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Rien à protéger pour l’instant. Ajoutez un identifiant et donnez du travail à cette porte.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Mot de passe masqué</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Code à usage unique</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Conservé pour Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Obtenir Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copier le nom d’utilisateur</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copier l’adresse e-mail</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Supprimer…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>vérifier un mot de passe enregistré</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Supprimer cet identifiant ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Il sera supprimé du coffre de cet ordinateur et ne pourra pas être récupéré.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Déverrouiller…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Vérifiez votre identité avec votre empreinte digitale ou votre mot de passe de session pour l’ouvrir.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Vérifiez votre identité avec votre mot de passe de session pour l’ouvrir.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>L’outil qui vous vérifie est absent de cette installation : le coffre reste verrouillé. Réinstallez Kestravond Password pour corriger cela.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Vos réglages n’ont pas pu être lus : les valeurs par défaut sont utilisées et les icônes des sites web sont désactivées jusqu’au prochain démarrage de Kestravond Password. Le fichier endommagé a été renommé en %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Vos réglages n’ont pas pu être lus : les valeurs par défaut sont utilisées et les icônes des sites web sont désactivées jusqu’au prochain démarrage de Kestravond Password. Le fichier de réglages a été laissé tel quel.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Le réglage des icônes des sites web n’a pas pu être lu : les icônes des sites web sont désactivées jusqu’au prochain démarrage de Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Le trousseau est verrouillé. Déverrouillez-le et réessayez. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>L’élément du coffre est absent du trousseau. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Entre-temps, un autre programme a modifié le coffre dans le trousseau. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Aucun service de trousseau n’est disponible. Démarrez-en un et réessayez. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Le trousseau n’a pas répondu à temps. Réessayez dans un instant. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Le trousseau n’a pas pu enregistrer, car le disque est plein. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Le trousseau n’a pas pu traiter la requête. Réessayez plus tard. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Le trousseau a refusé la requête. Rien n’a été modifié.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password veut %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copier un mot de passe enregistré</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>modifier un identifiant enregistré</translation>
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
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Ajouter un identifiant</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importer des identifiants…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Impossible d’ouvrir les approbations</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Aucun navigateur n’a accepté %@. Vérifiez l’URL du relais et votre navigateur par défaut.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Ce fichier n’a pas pu être lu.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Ce fichier est trop volumineux ou trop profondément imbriqué pour être lu, rien n’a donc été importé.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Rechercher une langue</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Utiliser la langue de l’appareil</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Aucune langue correspondante</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Votre coffre de mots de passe</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Enregistrez ici vos identifiants de sites web. Ouvrez votre coffre avec votre appareil quand vous en avez besoin.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Vous approuvez chaque connexion</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Quand un assistant demande à se connecter, vérifiez le site web, le compte et la tâche avant de décider.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Enregistrez votre premier identifiant</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Ouvrez votre coffre et choisissez « Ajouter un identifiant ». Vous pouvez saisir un mot de passe ou en générer un lors de l’enregistrement.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Content de vous revoir</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Étape %1$@ sur %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Ouvrir le coffre</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Ouvrir la porte du coffre</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Passer l’intro</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Couper le son</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Activer le son</translation>
        </message>
    </context>
</TS>
