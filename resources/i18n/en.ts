<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>The vault is busy. Close any other copy of Password and try again.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>The vault is locked.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>You were not verified, so nothing was opened.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>This computer has no fingerprint or login password to verify you with, so the vault stays locked.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>The saved vault could not be read. It has been left untouched and the vault stays locked.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>That login no longer exists.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Enter the website or app this login is for.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Enter a password.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>One of the fields is too long.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>The website, username and email address cannot contain line breaks.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>The notes are too long.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Synced 1 login.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Synced 1 login. Kept %lld on this computer only (app name or no account details).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Synced %lld logins.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Synced %1$lld logins. Kept %2$lld on this computer only (app name or no account details).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Disconnected. Your local logins and encrypted copy are still available.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Recovery key copied for 45 seconds.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>This folder is unavailable. Reconnect it in your file manager or choose Change folder.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Sync couldn’t finish. Check your connection or folder and try again.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Some items still need upgraded keyring protection. Password will try again the next time you unlock.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Your vault changed. Sync again to include your latest edits.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Two synced logins have the same id. Nothing was changed.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>This is a different synced vault. Check the account or selected folder.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Enter the 44-character recovery key from your other device, or create a key for a new vault.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>This vault contains unreadable or duplicate records. Nothing was imported.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>This vault exceeds the 4 MB sync limit.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Another device updated the vault. Click Sync now to merge the latest copy.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>The previous synced vault is missing. Restore the file or reconnect to the right destination.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Your synced folder has conflicting copies of this vault. Keep the copy you want in your file manager and remove the other before syncing again.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Your sync client has not downloaded your vault to this computer yet. Let it download the file, then try Sync now again.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>The account didn’t accept this device token. Get a new token in your Kestravond account.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>The sync service couldn’t complete the request. Try again when the server is available.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>The check took too long and was stopped. Nothing was learned.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned could not be reached. Nothing was learned.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned returned an error. Nothing was learned.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>The answer could not be read, so there is no result.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>unlock your password vault</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>show a saved password</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>change a saved login</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>delete a saved login</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>import logins into your vault</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>manage password sync</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sync your saved logins</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Use folder</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synced folder</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond account</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Password copied. It will be cleared from the clipboard in 60 seconds.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Username copied.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Email address copied.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Couldn’t copy. Try again.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>That did not work. Nothing was changed.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>That did not work. Nothing was saved.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login saved.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login updated.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login deleted.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>No logins were found in that file.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Logins imported: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>The check could not be run.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Enter a relay address, such as https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>That is not a web address. Try https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Use HTTPS. Plain HTTP is accepted only for localhost on this computer.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Leave out any user name or password. Sign-in stays in the browser.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Use the address alone, without a path, query or fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Open Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Lock Vault</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Open Approval Inbox</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Quit Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Vault unlocked</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Vault locked</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Search logins</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copy password</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Import Logins…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Where are your passwords now?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installed</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Not installed</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Other app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Import directly</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>With a file</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password reads the logins saved in %@ on this computer.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Your keyring may ask you to unlock it first.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Open %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Choose %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Save the file to your Desktop.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Come back here and choose that file.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Export your passwords as a CSV file from the other app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Delete the file afterwards. Anyone who opens it can read your passwords.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Import from %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Choose File…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>No saved logins were found in %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Permission was not given, so nothing was imported.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>The logins saved in %@ could not be read. Import with a file instead.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sync passwords</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sync using</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Website logins with a username or an email address can sync. Other logins stay on this computer.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Manage devices in Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Device token from Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Choose the same synced folder on each device, one that your sync client keeps in step. A local folder keeps the encrypted file on this computer.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Choose folder…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Recovery key</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Create recovery key</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Hide key</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Show key</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copy key</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Cancel changes</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Change device token…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Change folder…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Disconnect…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sync now</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Syncing…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Start a fresh merge?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Start fresh merge</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Disconnect this computer?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>This removes the saved connection and recovery key from this computer. Keep a copy of the key to reconnect.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copied</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Hide password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Show password</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Estimated strength</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Very weak</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Weak</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Fair</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Strong</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Very strong</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Unrated</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Check Known Breaches</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Checking with Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>No match in known breaches. Other exposures are still possible.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>The vault will lock soon. Continue editing to keep it open.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continue editing</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Add Login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Edit Login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Email address</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generate password</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>More options</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Choose a picture…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Remove picture</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>That picture could not be used.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Sound effects</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relay URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Use Local Relay</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Clear search</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sync</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>No matches</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>No account details</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Choose a login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Select a login on the left to see or copy it.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Your vault is empty</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Nothing to guard yet. Add a login and give this door a job.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Password hidden</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>One-time code</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kept for Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Get Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copy username</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copy email address</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Edit…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Delete…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>check a saved password</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Delete this login?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>It is removed from this computer's vault and cannot be brought back.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Unlock…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verify with your fingerprint or your login password to open it.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verify with your login password to open it.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>The keyring is locked. Unlock it and try again. Nothing was changed.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>The vault item is missing from the keyring. Nothing was changed.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>No keyring service is available. Start one and try again. Nothing was changed.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>The keyring did not answer in time. Try again in a moment. Nothing was changed.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>The keyring could not save because the disk is full. Nothing was changed.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>The keyring could not complete the request. Try again later. Nothing was changed.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>The keyring refused the request. Nothing was changed.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password wants to %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copy a saved password</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>edit a saved login</translation>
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
            <translation>Settings</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Add Login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Import Logins…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>The approval inbox could not be opened</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>No browser accepted %@. Check the relay URL and your default browser.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>That file could not be read.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>That file is too large or nested too deeply to read, so nothing was imported.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Search languages</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Use device language</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>No matching languages</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Your password vault</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Save your website logins here. Open your vault with your device when you need them.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>You approve each sign-in</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>When an assistant asks to sign in, review the website, account and task before you decide.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Save your first login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Open your vault and choose Add Login. You can enter a password or generate one as you save.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Welcome back</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Step %1$@ of %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Open vault</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Open the vault door</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Skip intro</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Mute audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Enable audio</translation>
        </message>
    </context>
</TS>
