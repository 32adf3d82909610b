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
            <source>The Keychain refused the request (error %d). Nothing was changed.</source>
            <translation>The keyring refused the request (error %d). Nothing was changed.</translation>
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
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
    </context>
</TS>
