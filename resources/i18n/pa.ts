<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>ਵਾਲਟ ਰੁੱਝਿਆ ਹੋਇਆ ਹੈ। Kestravond Password ਦੀ ਕੋਈ ਹੋਰ ਕਾਪੀ ਬੰਦ ਕਰੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>ਵਾਲਟ ਲੌਕ ਹੈ।</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>ਤੁਹਾਡੀ ਪੁਸ਼ਟੀ ਨਹੀਂ ਹੋ ਸਕੀ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਨਹੀਂ ਖੋਲ੍ਹਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ ਤੁਹਾਡੀ ਪੁਸ਼ਟੀ ਲਈ ਨਾ ਫਿੰਗਰਪ੍ਰਿੰਟ ਹੈ ਨਾ ਲੌਗਇਨ ਪਾਸਵਰਡ, ਇਸ ਲਈ ਵਾਲਟ ਲੌਕ ਹੀ ਰਹੇਗਾ।</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਵਾਲਟ ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ। ਇਸ ਨੂੰ ਜਿਉਂ ਦਾ ਤਿਉਂ ਛੱਡ ਦਿੱਤਾ ਗਿਆ ਹੈ ਅਤੇ ਵਾਲਟ ਲੌਕ ਹੀ ਰਹੇਗਾ।</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ਉਹ ਲੌਗਇਨ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ।</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>ਉਹ ਵੈੱਬਸਾਈਟ ਜਾਂ ਐਪ ਦਾਖਲ ਕਰੋ ਜਿਸ ਲਈ ਇਹ ਲੌਗਇਨ ਹੈ।</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>ਪਾਸਵਰਡ ਦਾਖਲ ਕਰੋ।</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>ਕੋਈ ਇੱਕ ਖੇਤਰ ਬਹੁਤ ਲੰਮਾ ਹੈ।</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>ਵੈੱਬਸਾਈਟ, ਵਰਤੋਂਕਾਰ ਨਾਂ ਅਤੇ ਈਮੇਲ ਪਤੇ ਵਿੱਚ ਲਾਈਨ ਬ੍ਰੇਕ ਨਹੀਂ ਹੋ ਸਕਦੇ।</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>ਨੋਟ ਬਹੁਤ ਲੰਮੇ ਹਨ।</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 ਲੌਗਇਨ ਸਿੰਕ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 ਲੌਗਇਨ ਸਿੰਕ ਕੀਤਾ ਗਿਆ। %lld ਸਿਰਫ਼ ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ ਰੱਖੇ ਗਏ (ਐਪ ਦਾ ਨਾਂ ਹੈ ਜਾਂ ਖਾਤੇ ਦੇ ਵੇਰਵੇ ਨਹੀਂ ਹਨ)।</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld ਲੌਗਇਨ ਸਿੰਕ ਕੀਤੇ ਗਏ।</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld ਲੌਗਇਨ ਸਿੰਕ ਕੀਤੇ ਗਏ। %2$lld ਸਿਰਫ਼ ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ ਰੱਖੇ ਗਏ (ਐਪ ਦਾ ਨਾਂ ਹੈ ਜਾਂ ਖਾਤੇ ਦੇ ਵੇਰਵੇ ਨਹੀਂ ਹਨ)।</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>ਡਿਸਕਨੈਕਟ ਹੋ ਗਿਆ। ਤੁਹਾਡੇ ਸਥਾਨਕ ਲੌਗਇਨ ਅਤੇ ਇਨਕ੍ਰਿਪਟ ਕੀਤੀ ਕਾਪੀ ਹਾਲੇ ਵੀ ਉਪਲਬਧ ਹਨ।</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>ਰਿਕਵਰੀ ਕੁੰਜੀ 45 ਸਕਿੰਟਾਂ ਲਈ ਕਾਪੀ ਕੀਤੀ ਗਈ।</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>ਇਹ ਫੋਲਡਰ ਉਪਲਬਧ ਨਹੀਂ ਹੈ। ਇਸ ਨੂੰ ਆਪਣੇ ਫਾਈਲ ਮੈਨੇਜਰ ਵਿੱਚ ਮੁੜ ਕਨੈਕਟ ਕਰੋ ਜਾਂ “ਫੋਲਡਰ ਬਦਲੋ” ਚੁਣੋ।</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>ਸਿੰਕ ਪੂਰਾ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਆਪਣਾ ਕਨੈਕਸ਼ਨ ਜਾਂ ਫੋਲਡਰ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>ਕੁਝ ਆਈਟਮਾਂ ਨੂੰ ਹਾਲੇ ਵੀ ਕੀਰਿੰਗ ਦੀ ਬਿਹਤਰ ਸੁਰੱਖਿਆ ਦੀ ਲੋੜ ਹੈ। ਅਗਲੀ ਵਾਰ ਅਨਲੌਕ ਕਰਨ ’ਤੇ Kestravond Password ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੇਗਾ।</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>ਤੁਹਾਡਾ ਵਾਲਟ ਬਦਲ ਗਿਆ ਹੈ। ਆਪਣੀਆਂ ਨਵੀਆਂ ਤਬਦੀਲੀਆਂ ਸ਼ਾਮਲ ਕਰਨ ਲਈ ਦੁਬਾਰਾ ਸਿੰਕ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>ਸਿੰਕ ਕੀਤੇ ਦੋ ਲੌਗਇਨਾਂ ਦੀ ID ਇੱਕੋ ਹੈ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>ਇਹ ਕੋਈ ਹੋਰ ਸਿੰਕ ਕੀਤਾ ਵਾਲਟ ਹੈ। ਖਾਤਾ ਜਾਂ ਚੁਣਿਆ ਫੋਲਡਰ ਜਾਂਚੋ।</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>ਆਪਣੇ ਦੂਜੇ ਡੀਵਾਈਸ ਤੋਂ 44 ਅੱਖਰਾਂ ਵਾਲੀ ਰਿਕਵਰੀ ਕੁੰਜੀ ਦਾਖਲ ਕਰੋ, ਜਾਂ ਨਵੇਂ ਵਾਲਟ ਲਈ ਕੁੰਜੀ ਬਣਾਓ।</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>ਇਸ ਵਾਲਟ ਵਿੱਚ ਨਾ-ਪੜ੍ਹਨਯੋਗ ਜਾਂ ਦੁਹਰਾਏ ਰਿਕਾਰਡ ਹਨ। ਕੁਝ ਵੀ ਇੰਪੋਰਟ ਨਹੀਂ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>ਇਸ ਕੁੰਜੀ ਨਾਲ ਸਿੰਕ ਕੀਤਾ ਵਾਲਟ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ। ਆਪਣੀ ਰਿਕਵਰੀ ਕੁੰਜੀ ਜਾਂਚੋ। ਸਿੰਕ ਕੀਤੀ ਕਾਪੀ ਜਿਉਂ ਦੀ ਤਿਉਂ ਛੱਡ ਦਿੱਤੀ ਗਈ ਹੈ।</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>ਇਹ ਵਾਲਟ ਸਿੰਕ ਦੀ 4 MB ਦੀ ਹੱਦ ਤੋਂ ਵੱਡਾ ਹੈ।</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>ਕਿਸੇ ਹੋਰ ਡੀਵਾਈਸ ਨੇ ਵਾਲਟ ਅੱਪਡੇਟ ਕੀਤਾ ਹੈ। ਨਵੀਂ ਕਾਪੀ ਮਿਲਾਉਣ ਲਈ “ਹੁਣੇ ਸਿੰਕ ਕਰੋ” ’ਤੇ ਕਲਿੱਕ ਕਰੋ।</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>ਪਿਛਲਾ ਸਿੰਕ ਕੀਤਾ ਵਾਲਟ ਨਹੀਂ ਮਿਲ ਰਿਹਾ। ਫਾਈਲ ਵਾਪਸ ਲਿਆਓ ਜਾਂ ਸਹੀ ਟਿਕਾਣੇ ਨਾਲ ਮੁੜ ਕਨੈਕਟ ਕਰੋ।</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>ਤੁਹਾਡੇ ਸਿੰਕ ਫੋਲਡਰ ਵਿੱਚ ਇਸ ਵਾਲਟ ਦੀਆਂ ਆਪਸ ਵਿੱਚ ਟਕਰਾਉਂਦੀਆਂ ਕਾਪੀਆਂ ਹਨ। ਦੁਬਾਰਾ ਸਿੰਕ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਆਪਣੇ ਫਾਈਲ ਮੈਨੇਜਰ ਵਿੱਚ ਲੋੜੀਂਦੀ ਕਾਪੀ ਰੱਖੋ ਅਤੇ ਦੂਜੀ ਹਟਾ ਦਿਓ।</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>ਤੁਹਾਡੇ ਸਿੰਕ ਕਲਾਇੰਟ ਨੇ ਹਾਲੇ ਤੱਕ ਤੁਹਾਡਾ ਵਾਲਟ ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ ਡਾਊਨਲੋਡ ਨਹੀਂ ਕੀਤਾ। ਫਾਈਲ ਡਾਊਨਲੋਡ ਹੋਣ ਦਿਓ, ਫਿਰ “ਹੁਣੇ ਸਿੰਕ ਕਰੋ” ਦੁਬਾਰਾ ਅਜ਼ਮਾਓ।</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>ਖਾਤੇ ਨੇ ਇਹ ਡੀਵਾਈਸ ਟੋਕਨ ਸਵੀਕਾਰ ਨਹੀਂ ਕੀਤਾ। ਆਪਣੇ Kestravond ਖਾਤੇ ਤੋਂ ਨਵਾਂ ਟੋਕਨ ਲਓ।</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>ਸਿੰਕ ਸੇਵਾ ਬੇਨਤੀ ਪੂਰੀ ਨਹੀਂ ਕਰ ਸਕੀ। ਸਰਵਰ ਉਪਲਬਧ ਹੋਣ ’ਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>ਜਾਂਚ ਨੂੰ ਬਹੁਤ ਸਮਾਂ ਲੱਗਿਆ, ਇਸ ਲਈ ਇਸ ਨੂੰ ਰੋਕ ਦਿੱਤਾ ਗਿਆ। ਕੁਝ ਪਤਾ ਨਹੀਂ ਲੱਗਿਆ।</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਕੁਝ ਪਤਾ ਨਹੀਂ ਲੱਗਿਆ।</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ਇਸ ਵੇਲੇ ਰੁੱਝਿਆ ਹੋਇਆ ਹੈ। ਕੁਝ ਪਤਾ ਨਹੀਂ ਲੱਗਿਆ। ਇੱਕ ਮਿੰਟ ਬਾਅਦ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ਨੇ ਗੜਬੜ ਦੀ ਸੂਚਨਾ ਦਿੱਤੀ। ਕੁਝ ਪਤਾ ਨਹੀਂ ਲੱਗਿਆ।</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>ਜਵਾਬ ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ, ਇਸ ਲਈ ਕੋਈ ਨਤੀਜਾ ਨਹੀਂ ਹੈ।</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>ਆਪਣਾ ਪਾਸਵਰਡ ਵਾਲਟ ਅਨਲੌਕ ਕਰਨਾ</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਪਾਸਵਰਡ ਦਿਖਾਉਣਾ</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਲੌਗਇਨ ਬਦਲਣਾ</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਲੌਗਇਨ ਮਿਟਾਉਣਾ</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>ਆਪਣੇ ਵਾਲਟ ਵਿੱਚ ਲੌਗਇਨ ਇੰਪੋਰਟ ਕਰਨਾ</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>ਪਾਸਵਰਡ ਸਿੰਕ ਦਾ ਪ੍ਰਬੰਧਨ ਕਰਨਾ</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>ਆਪਣੇ ਰੱਖਿਅਤ ਕੀਤੇ ਲੌਗਇਨ ਸਿੰਕ ਕਰਨਾ</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ਫੋਲਡਰ ਵਰਤੋ</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>ਸਿੰਕ ਫੋਲਡਰ</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond ਖਾਤਾ</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>ਪਾਸਵਰਡ ਕਾਪੀ ਹੋ ਗਿਆ। 60 ਸਕਿੰਟਾਂ ਵਿੱਚ ਇਸ ਨੂੰ ਕਲਿੱਪਬੋਰਡ ਤੋਂ ਹਟਾ ਦਿੱਤਾ ਜਾਵੇਗਾ।</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>ਵਰਤੋਂਕਾਰ ਨਾਂ ਕਾਪੀ ਹੋ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ਈਮੇਲ ਪਤਾ ਕਾਪੀ ਹੋ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>ਕਾਪੀ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>ਇਹ ਕੰਮ ਨਹੀਂ ਹੋਇਆ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>ਇਹ ਕੰਮ ਨਹੀਂ ਹੋਇਆ। ਕੁਝ ਵੀ ਰੱਖਿਅਤ ਨਹੀਂ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>ਲੌਗਇਨ ਰੱਖਿਅਤ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>ਲੌਗਇਨ ਅੱਪਡੇਟ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>ਲੌਗਇਨ ਮਿਟਾਇਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>ਉਸ ਫਾਈਲ ਵਿੱਚ ਕੋਈ ਲੌਗਇਨ ਨਹੀਂ ਮਿਲਿਆ।</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਲੌਗਇਨ: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>ਇੰਪੋਰਟ ਕੀਤੇ ਲੌਗਇਨ: %d। ਇਨ੍ਹਾਂ ਦੇ ਇੱਕ-ਵਾਰੀ ਕੋਡ Kestravond® Authenticator ਲਈ ਰੱਖੇ ਗਏ ਹਨ।</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>ਜਾਂਚ ਨਹੀਂ ਚਲਾਈ ਜਾ ਸਕੀ।</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ਰਿਲੇ ਪਤਾ ਦਾਖਲ ਕਰੋ, ਜਿਵੇਂ https://relay.example.com</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>ਇਹ ਵੈੱਬ ਪਤਾ ਨਹੀਂ ਹੈ। https://relay.example.com ਅਜ਼ਮਾਓ।</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS ਵਰਤੋ। ਸਾਦਾ HTTP ਸਿਰਫ਼ ਇਸ ਕੰਪਿਊਟਰ ਦੇ localhost ਲਈ ਸਵੀਕਾਰ ਕੀਤਾ ਜਾਂਦਾ ਹੈ।</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>ਕੋਈ ਵਰਤੋਂਕਾਰ ਨਾਂ ਜਾਂ ਪਾਸਵਰਡ ਨਾ ਪਾਓ। ਸਾਈਨ-ਇਨ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਹੀ ਹੁੰਦਾ ਹੈ।</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>ਪਾਥ, ਕੁਐਰੀ ਜਾਂ ਫ੍ਰੈਗਮੈਂਟ ਤੋਂ ਬਿਨਾਂ ਸਿਰਫ਼ ਪਤਾ ਵਰਤੋ।</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password ਖੋਲ੍ਹੋ…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>ਵਾਲਟ ਲੌਕ ਕਰੋ</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>ਮਨਜ਼ੂਰੀ ਇਨਬਾਕਸ ਖੋਲ੍ਹੋ</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password ਬੰਦ ਕਰੋ</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>ਵਾਲਟ ਅਨਲੌਕ ਹੈ</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>ਵਾਲਟ ਲੌਕ ਹੈ</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>ਲੌਗਇਨ ਖੋਜੋ</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>ਕਾਪੀ ਕਰੋ</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>ਪਾਸਵਰਡ ਕਾਪੀ ਕਰੋ</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ਲੌਗਇਨ ਇੰਪੋਰਟ ਕਰੋ…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>ਤੁਹਾਡੇ ਪਾਸਵਰਡ ਹੁਣ ਕਿੱਥੇ ਹਨ?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ਸਥਾਪਤ ਹੈ</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ਸਥਾਪਤ ਨਹੀਂ ਹੈ</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>ਹੋਰ ਐਪ</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>ਸਿੱਧਾ ਇੰਪੋਰਟ ਕਰੋ</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ਫਾਈਲ ਰਾਹੀਂ</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password ਇਸ ਕੰਪਿਊਟਰ ’ਤੇ %@ ਵਿੱਚ ਰੱਖਿਅਤ ਕੀਤੇ ਲੌਗਇਨ ਪੜ੍ਹਦਾ ਹੈ।</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>ਹੋ ਸਕਦਾ ਹੈ ਤੁਹਾਡੀ ਕੀਰਿੰਗ ਪਹਿਲਾਂ ਇਸ ਨੂੰ ਅਨਲੌਕ ਕਰਨ ਲਈ ਕਹੇ।</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ ਖੋਲ੍ਹੋ।</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ ਚੁਣੋ।</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ਫਾਈਲ ਨੂੰ ਆਪਣੇ ਡੈਸਕਟਾਪ ’ਤੇ ਰੱਖਿਅਤ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>ਇੱਥੇ ਵਾਪਸ ਆਓ ਅਤੇ ਉਹ ਫਾਈਲ ਚੁਣੋ।</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>ਦੂਜੀ ਐਪ ਤੋਂ ਆਪਣੇ ਪਾਸਵਰਡ CSV ਫਾਈਲ ਵਜੋਂ ਐਕਸਪੋਰਟ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>ਖੋਲ੍ਹੋ</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>ਬਾਅਦ ਵਿੱਚ ਫਾਈਲ ਮਿਟਾ ਦਿਓ। ਜੋ ਵੀ ਇਸ ਨੂੰ ਖੋਲ੍ਹੇਗਾ, ਉਹ ਤੁਹਾਡੇ ਪਾਸਵਰਡ ਪੜ੍ਹ ਸਕਦਾ ਹੈ।</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ਰੱਦ ਕਰੋ</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ ਤੋਂ ਇੰਪੋਰਟ ਕਰੋ</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ਫਾਈਲ ਚੁਣੋ…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ ਵਿੱਚ ਕੋਈ ਰੱਖਿਅਤ ਕੀਤਾ ਲੌਗਇਨ ਨਹੀਂ ਮਿਲਿਆ।</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>ਇਜਾਜ਼ਤ ਨਹੀਂ ਮਿਲੀ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਇੰਪੋਰਟ ਨਹੀਂ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ ਵਿੱਚ ਰੱਖਿਅਤ ਕੀਤੇ ਲੌਗਇਨ ਪੜ੍ਹੇ ਨਹੀਂ ਜਾ ਸਕੇ। ਇਸ ਦੀ ਬਜਾਏ ਫਾਈਲ ਰਾਹੀਂ ਇੰਪੋਰਟ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>ਪਾਸਵਰਡ ਸਿੰਕ ਕਰੋ</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>ਹੋ ਗਿਆ</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>ਸਿੰਕ ਦਾ ਤਰੀਕਾ</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ਵਰਤੋਂਕਾਰ ਨਾਂ ਜਾਂ ਈਮੇਲ ਪਤੇ ਵਾਲੇ ਵੈੱਬਸਾਈਟ ਲੌਗਇਨ ਸਿੰਕ ਹੋ ਸਕਦੇ ਹਨ। ਬਾਕੀ ਲੌਗਇਨ ਇਸੇ ਕੰਪਿਊਟਰ ’ਤੇ ਰਹਿੰਦੇ ਹਨ।</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen ਵਿੱਚ ਡੀਵਾਈਸਾਂ ਦਾ ਪ੍ਰਬੰਧਨ ਕਰੋ</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen ਤੋਂ ਮਿਲਿਆ ਡੀਵਾਈਸ ਟੋਕਨ</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ਹਰ ਡੀਵਾਈਸ ’ਤੇ ਉਹੀ ਸਿੰਕ ਫੋਲਡਰ ਚੁਣੋ, ਜਿਸ ਨੂੰ ਤੁਹਾਡਾ ਸਿੰਕ ਕਲਾਇੰਟ ਅੱਪ-ਟੂ-ਡੇਟ ਰੱਖਦਾ ਹੈ। ਸਥਾਨਕ ਫੋਲਡਰ ਨਾਲ ਇਨਕ੍ਰਿਪਟ ਕੀਤੀ ਫਾਈਲ ਇਸੇ ਕੰਪਿਊਟਰ ’ਤੇ ਰਹਿੰਦੀ ਹੈ।</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ਫੋਲਡਰ ਚੁਣੋ…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>ਰਿਕਵਰੀ ਕੁੰਜੀ</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>ਆਪਣੇ ਦੂਜੇ ਡੀਵਾਈਸ ਦੀ ਕੁੰਜੀ ਵਰਤੋ, ਜਾਂ ਪਹਿਲੇ ਸਿੰਕ ਲਈ ਕੁੰਜੀ ਬਣਾਓ। ਇਸ ਦੀ ਇੱਕ ਕਾਪੀ ਰੱਖੋ। ਕਨੈਕਟ ਕਰਨ ਨਾਲ ਨਵੇਂ ਸਿਰਿਓਂ ਮਿਲਾਨ ਸ਼ੁਰੂ ਹੁੰਦਾ ਹੈ ਅਤੇ ਦੂਜੇ ਡੀਵਾਈਸ ’ਤੇ ਮਿਟਾਏ ਲੌਗਇਨ ਵਾਪਸ ਆ ਸਕਦੇ ਹਨ।</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>ਰਿਕਵਰੀ ਕੁੰਜੀ ਬਣਾਓ</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>ਕੁੰਜੀ ਲੁਕਾਓ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>ਕੁੰਜੀ ਦਿਖਾਓ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>ਕੁੰਜੀ ਕਾਪੀ ਕਰੋ</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>ਤਬਦੀਲੀਆਂ ਰੱਦ ਕਰੋ</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ਡੀਵਾਈਸ ਟੋਕਨ ਬਦਲੋ…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ਫੋਲਡਰ ਬਦਲੋ…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>ਡਿਸਕਨੈਕਟ ਕਰੋ…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ਹੁਣੇ ਸਿੰਕ ਕਰੋ</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>ਸਿੰਕ ਹੋ ਰਿਹਾ ਹੈ…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>ਨਵੇਂ ਸਿਰਿਓਂ ਮਿਲਾਨ ਸ਼ੁਰੂ ਕਰੀਏ?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>ਨਵੇਂ ਸਿਰਿਓਂ ਮਿਲਾਓ</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>ਇਸ ਕਨੈਕਸ਼ਨ ’ਤੇ ਕੋਈ ਹੋਰ ਜਾਂ ਅਪੁਸ਼ਟ ਵਾਲਟ ਹੈ। ਇੱਕ ਡੀਵਾਈਸ ’ਤੇ ਮਿਟਾਏ ਲੌਗਇਨ ਦੂਜੇ ਤੋਂ ਵਾਪਸ ਆ ਸਕਦੇ ਹਨ।</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>ਕੀ ਇਸ ਕੰਪਿਊਟਰ ਨੂੰ ਡਿਸਕਨੈਕਟ ਕਰਨਾ ਹੈ?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>ਡਿਸਕਨੈਕਟ ਕਰੋ</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>ਇਸ ਨਾਲ ਇਸ ਕੰਪਿਊਟਰ ਤੋਂ ਰੱਖਿਅਤ ਕੀਤਾ ਕਨੈਕਸ਼ਨ ਅਤੇ ਰਿਕਵਰੀ ਕੁੰਜੀ ਹਟ ਜਾਣਗੇ। ਮੁੜ ਕਨੈਕਟ ਕਰਨ ਲਈ ਕੁੰਜੀ ਦੀ ਇੱਕ ਕਾਪੀ ਰੱਖੋ।</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>ਕਾਪੀ ਹੋ ਗਿਆ</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>ਪਾਸਵਰਡ ਲੁਕਾਓ</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>ਪਾਸਵਰਡ ਦਿਖਾਓ</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>ਅੰਦਾਜ਼ਨ ਮਜ਼ਬੂਤੀ</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>ਬਹੁਤ ਕਮਜ਼ੋਰ</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>ਕਮਜ਼ੋਰ</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>ਠੀਕ-ਠਾਕ</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>ਮਜ਼ਬੂਤ</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>ਬਹੁਤ ਮਜ਼ਬੂਤ</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>ਰੇਟਿੰਗ ਨਹੀਂ</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>ਜਾਣੇ-ਪਛਾਣੇ ਡਾਟਾ ਲੀਕ ਜਾਂਚੋ</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>ਇਸ ਪਾਸਵਰਡ ਨੂੰ Have I Been Pwned ’ਤੇ ਜਾਂਚੋ। ਇਸ ਦੇ ਹੈਸ਼ ਦੇ ਸਿਰਫ਼ ਪਹਿਲੇ ਪੰਜ ਅੱਖਰ ਤੁਹਾਡੇ ਕੰਪਿਊਟਰ ਤੋਂ ਬਾਹਰ ਜਾਂਦੇ ਹਨ।</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned ਨਾਲ ਜਾਂਚ ਹੋ ਰਹੀ ਹੈ…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ਇਹ ਪਾਸਵਰਡ ਜਾਣੇ-ਪਛਾਣੇ ਡਾਟਾ ਲੀਕਾਂ ਵਿੱਚ ਇੱਕ ਵਾਰ ਮਿਲਿਆ ਹੈ। ਨਵਾਂ ਪਾਸਵਰਡ ਚੁਣੋ ਅਤੇ ਜਿੱਥੇ ਵੀ ਤੁਸੀਂ ਇਸ ਨੂੰ ਵਰਤਦੇ ਹੋ, ਉੱਥੇ ਬਦਲੋ।</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ਇਹ ਪਾਸਵਰਡ ਜਾਣੇ-ਪਛਾਣੇ ਡਾਟਾ ਲੀਕਾਂ ਵਿੱਚ %lld ਵਾਰ ਮਿਲਿਆ ਹੈ। ਨਵਾਂ ਪਾਸਵਰਡ ਚੁਣੋ ਅਤੇ ਜਿੱਥੇ ਵੀ ਤੁਸੀਂ ਇਸ ਨੂੰ ਵਰਤਦੇ ਹੋ, ਉੱਥੇ ਬਦਲੋ।</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>ਜਾਣੇ-ਪਛਾਣੇ ਡਾਟਾ ਲੀਕਾਂ ਵਿੱਚ ਕੋਈ ਮੇਲ ਨਹੀਂ ਮਿਲਿਆ। ਫਿਰ ਵੀ ਇਹ ਕਿਤੇ ਹੋਰ ਜ਼ਾਹਰ ਹੋਇਆ ਹੋ ਸਕਦਾ ਹੈ।</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>ਵਾਲਟ ਜਲਦੀ ਹੀ ਲੌਕ ਹੋ ਜਾਵੇਗਾ। ਇਸ ਨੂੰ ਖੁੱਲ੍ਹਾ ਰੱਖਣ ਲਈ ਸੋਧ ਜਾਰੀ ਰੱਖੋ।</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ਸੋਧ ਜਾਰੀ ਰੱਖੋ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ਲੌਗਇਨ ਸ਼ਾਮਲ ਕਰੋ</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>ਲੌਗਇਨ ਸੋਧੋ</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>ਵੈੱਬਸਾਈਟ</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ਵਰਤੋਂਕਾਰ ਨਾਂ</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ਈਮੇਲ ਪਤਾ</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>ਪਾਸਵਰਡ</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>ਪਾਸਵਰਡ ਬਣਾਓ</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>ਹੋਰ ਵਿਕਲਪ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>ਨਾਂ</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>ਪ੍ਰਤੀਕ</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>ਨੋਟ</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>ਤਸਵੀਰ ਚੁਣੋ…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>ਤਸਵੀਰ ਹਟਾਓ</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ਉਹ ਤਸਵੀਰ ਵਰਤੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 ਮਿੰਟ ਤੱਕ ਕੋਈ ਸਰਗਰਮੀ ਨਾ ਹੋਣ ’ਤੇ ਵਾਲਟ ਲੌਕ ਹੋ ਜਾਂਦਾ ਹੈ। ਬਿਨਾਂ ਰੱਖਿਅਤ ਕੀਤੀਆਂ ਤਬਦੀਲੀਆਂ ਗੁੰਮ ਹੋ ਜਾਂਦੀਆਂ ਹਨ।</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>ਰੱਖਿਅਤ ਕਰੋ</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>ਲੌਕ ਕਰੋ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>ਸੈਟਿੰਗਾਂ</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>ਦਿੱਖ</translation>
        </message>
        <message>
            <source>System</source>
            <translation>ਸਿਸਟਮ</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ਹਲਕਾ</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ਗੂੜ੍ਹਾ</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>ਧੁਨੀ ਪ੍ਰਭਾਵ</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>ਰਿਲੇ URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>ਸਥਾਨਕ ਰਿਲੇ ਵਰਤੋ</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>ਖੋਜੋ</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>ਖੋਜ ਸਾਫ਼ ਕਰੋ</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>ਸਿੰਕ</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>ਕੋਈ ਮੇਲ ਨਹੀਂ</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>ਖਾਤੇ ਦੇ ਕੋਈ ਵੇਰਵੇ ਨਹੀਂ</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>ਕੋਈ ਲੌਗਇਨ ਚੁਣੋ</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>ਦੇਖਣ ਜਾਂ ਕਾਪੀ ਕਰਨ ਲਈ ਖੱਬੇ ਪਾਸਿਓਂ ਕੋਈ ਲੌਗਇਨ ਚੁਣੋ।</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>ਤੁਹਾਡਾ ਵਾਲਟ ਖਾਲੀ ਹੈ</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>ਹਾਲੇ ਪਹਿਰਾ ਦੇਣ ਲਈ ਕੁਝ ਨਹੀਂ। ਕੋਈ ਲੌਗਇਨ ਸ਼ਾਮਲ ਕਰੋ ਅਤੇ ਇਸ ਦਰਵਾਜ਼ੇ ਨੂੰ ਕੰਮ ਦਿਓ।</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>ਪਾਸਵਰਡ ਲੁਕਿਆ ਹੈ</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ਇੱਕ-ਵਾਰੀ ਕੋਡ</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator ਲਈ ਰੱਖਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator ਲਓ</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>ਵਰਤੋਂਕਾਰ ਨਾਂ ਕਾਪੀ ਕਰੋ</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ਈਮੇਲ ਪਤਾ ਕਾਪੀ ਕਰੋ</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ਸੋਧੋ…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>ਮਿਟਾਓ…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਪਾਸਵਰਡ ਜਾਂਚਣਾ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ਪਿੱਛੇ</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>ਕੀ ਇਹ ਲੌਗਇਨ ਮਿਟਾਉਣਾ ਹੈ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ਇਸ ਨੂੰ ਇਸ ਕੰਪਿਊਟਰ ਦੇ ਵਾਲਟ ਤੋਂ ਹਟਾ ਦਿੱਤਾ ਜਾਵੇਗਾ ਅਤੇ ਵਾਪਸ ਨਹੀਂ ਲਿਆਂਦਾ ਜਾ ਸਕੇਗਾ।</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ਮਿਟਾਓ</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>ਅਨਲੌਕ ਕਰੋ…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>ਇਸ ਨੂੰ ਖੋਲ੍ਹਣ ਲਈ ਆਪਣੇ ਫਿੰਗਰਪ੍ਰਿੰਟ ਜਾਂ ਲੌਗਇਨ ਪਾਸਵਰਡ ਨਾਲ ਪੁਸ਼ਟੀ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>ਇਸ ਨੂੰ ਖੋਲ੍ਹਣ ਲਈ ਆਪਣੇ ਲੌਗਇਨ ਪਾਸਵਰਡ ਨਾਲ ਪੁਸ਼ਟੀ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ਜਾਰੀ ਰੱਖੋ</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>ਤੁਹਾਡੀ ਪੁਸ਼ਟੀ ਕਰਨ ਵਾਲਾ ਸਹਾਇਕ ਪ੍ਰੋਗਰਾਮ ਇਸ ਇੰਸਟਾਲੇਸ਼ਨ ਵਿੱਚ ਨਹੀਂ ਹੈ, ਇਸ ਲਈ ਵਾਲਟ ਲੌਕ ਰਹੇਗਾ। ਇਸਨੂੰ ਠੀਕ ਕਰਨ ਲਈ Kestravond Password ਮੁੜ ਇੰਸਟਾਲ ਕਰੋ।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>ਤੁਹਾਡੀਆਂ ਸੈਟਿੰਗਾਂ ਪੜ੍ਹੀਆਂ ਨਹੀਂ ਜਾ ਸਕੀਆਂ, ਇਸ ਲਈ ਡਿਫੌਲਟ ਸੈਟਿੰਗਾਂ ਵਰਤੀਆਂ ਜਾ ਰਹੀਆਂ ਹਨ ਅਤੇ Kestravond Password ਦੇ ਦੁਬਾਰਾ ਸ਼ੁਰੂ ਹੋਣ ਤੱਕ ਵੈੱਬਸਾਈਟ ਆਈਕਨ ਬੰਦ ਰਹਿਣਗੇ। ਖ਼ਰਾਬ ਫ਼ਾਈਲ ਦਾ ਨਾਮ ਬਦਲ ਕੇ %@ ਕਰ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>ਤੁਹਾਡੀਆਂ ਸੈਟਿੰਗਾਂ ਪੜ੍ਹੀਆਂ ਨਹੀਂ ਜਾ ਸਕੀਆਂ, ਇਸ ਲਈ ਡਿਫੌਲਟ ਸੈਟਿੰਗਾਂ ਵਰਤੀਆਂ ਜਾ ਰਹੀਆਂ ਹਨ ਅਤੇ Kestravond Password ਦੇ ਦੁਬਾਰਾ ਸ਼ੁਰੂ ਹੋਣ ਤੱਕ ਵੈੱਬਸਾਈਟ ਆਈਕਨ ਬੰਦ ਰਹਿਣਗੇ। ਸੈਟਿੰਗਾਂ ਵਾਲੀ ਫ਼ਾਈਲ ਜਿਵੇਂ ਸੀ ਉਵੇਂ ਹੀ ਛੱਡ ਦਿੱਤੀ ਗਈ ਹੈ।</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>ਵੈੱਬਸਾਈਟ ਆਈਕਨਾਂ ਦੀ ਸੈਟਿੰਗ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ, ਇਸ ਲਈ Kestravond Password ਦੇ ਦੁਬਾਰਾ ਸ਼ੁਰੂ ਹੋਣ ਤੱਕ ਵੈੱਬਸਾਈਟ ਆਈਕਨ ਬੰਦ ਰਹਿਣਗੇ।</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>ਕੀਰਿੰਗ ਲੌਕ ਹੈ। ਇਸਨੂੰ ਅਨਲੌਕ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>ਕੀਰਿੰਗ ਵਿੱਚ ਵਾਲਟ ਦੀ ਆਈਟਮ ਨਹੀਂ ਹੈ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>ਇਸ ਦੌਰਾਨ ਕਿਸੇ ਹੋਰ ਪ੍ਰੋਗਰਾਮ ਨੇ ਕੀਰਿੰਗ ਵਿੱਚ ਵਾਲਟ ਬਦਲ ਦਿੱਤਾ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>ਕੋਈ ਕੀਰਿੰਗ ਸੇਵਾ ਉਪਲਬਧ ਨਹੀਂ ਹੈ। ਇੱਕ ਸ਼ੁਰੂ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>ਕੀਰਿੰਗ ਨੇ ਸਮੇਂ ਸਿਰ ਜਵਾਬ ਨਹੀਂ ਦਿੱਤਾ। ਥੋੜ੍ਹੀ ਦੇਰ ਬਾਅਦ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ਡਿਸਕ ਭਰੀ ਹੋਣ ਕਰਕੇ ਕੀਰਿੰਗ ਸੰਭਾਲ ਨਹੀਂ ਸਕੀ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>ਕੀਰਿੰਗ ਬੇਨਤੀ ਪੂਰੀ ਨਹੀਂ ਕਰ ਸਕੀ। ਬਾਅਦ ਵਿੱਚ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>ਕੀਰਿੰਗ ਨੇ ਬੇਨਤੀ ਅਸਵੀਕਾਰ ਕਰ ਦਿੱਤੀ। ਕੁਝ ਵੀ ਨਹੀਂ ਬਦਲਿਆ ਗਿਆ।</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password ਇਜਾਜ਼ਤ ਮੰਗ ਰਿਹਾ ਹੈ: %@।</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਪਾਸਵਰਡ ਕਾਪੀ ਕਰਨਾ</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>ਰੱਖਿਅਤ ਕੀਤਾ ਲੌਗਇਨ ਸੋਧਣਾ</translation>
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
            <translation>ਸੈਟਿੰਗਾਂ</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ਫਾਈਲ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ਲੌਗਇਨ ਸ਼ਾਮਲ ਕਰੋ</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ਲੌਗਇਨ ਇੰਪੋਰਟ ਕਰੋ…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ਸੋਧ</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>ਅਣਕੀਤਾ ਕਰੋ</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ਮੁੜ ਕਰੋ</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>ਕੱਟੋ</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>ਚਿਪਕਾਓ</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>ਸਭ ਚੁਣੋ</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ਵਿੰਡੋ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ਬੰਦ ਕਰੋ</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>ਮਨਜ਼ੂਰੀ ਇਨਬਾਕਸ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਿਆ</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>ਕਿਸੇ ਵੀ ਬ੍ਰਾਊਜ਼ਰ ਨੇ %@ ਨਹੀਂ ਖੋਲ੍ਹਿਆ। ਰਿਲੇ URL ਅਤੇ ਆਪਣਾ ਪੂਰਵ-ਨਿਰਧਾਰਤ ਬ੍ਰਾਊਜ਼ਰ ਜਾਂਚੋ।</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ਉਹ ਫਾਈਲ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ਉਹ ਫਾਈਲ ਪੜ੍ਹਨ ਲਈ ਬਹੁਤ ਵੱਡੀ ਹੈ ਜਾਂ ਬਹੁਤ ਡੂੰਘਾਈ ਤੱਕ ਨੈਸਟ ਕੀਤੀ ਹੋਈ ਹੈ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਇੰਪੋਰਟ ਨਹੀਂ ਕੀਤਾ ਗਿਆ।</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ਭਾਸ਼ਾ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ਬੰਦ ਕਰੋ</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ਭਾਸ਼ਾਵਾਂ ਖੋਜੋ</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ਡੀਵਾਈਸ ਦੀ ਭਾਸ਼ਾ ਵਰਤੋ</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>ਕੋਈ ਮੇਲ ਖਾਂਦੀ ਭਾਸ਼ਾ ਨਹੀਂ</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>ਤੁਹਾਡਾ ਪਾਸਵਰਡ ਵਾਲਟ</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>ਆਪਣੇ ਵੈੱਬਸਾਈਟ ਲੌਗਇਨ ਇੱਥੇ ਰੱਖਿਅਤ ਕਰੋ। ਲੋੜ ਪੈਣ ’ਤੇ ਆਪਣੇ ਡੀਵਾਈਸ ਨਾਲ ਵਾਲਟ ਖੋਲ੍ਹੋ।</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ਹਰ ਸਾਈਨ-ਇਨ ਨੂੰ ਮਨਜ਼ੂਰੀ ਤੁਸੀਂ ਦਿੰਦੇ ਹੋ</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>ਜਦੋਂ ਕੋਈ ਸਹਾਇਕ ਸਾਈਨ ਇਨ ਕਰਨ ਲਈ ਕਹੇ, ਤਾਂ ਫ਼ੈਸਲਾ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਵੈੱਬਸਾਈਟ, ਖਾਤਾ ਅਤੇ ਕੰਮ ਦੇਖ ਲਓ।</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>ਆਪਣਾ ਪਹਿਲਾ ਲੌਗਇਨ ਰੱਖਿਅਤ ਕਰੋ</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>ਆਪਣਾ ਵਾਲਟ ਖੋਲ੍ਹੋ ਅਤੇ “ਲੌਗਇਨ ਸ਼ਾਮਲ ਕਰੋ” ਚੁਣੋ। ਰੱਖਿਅਤ ਕਰਦੇ ਸਮੇਂ ਤੁਸੀਂ ਪਾਸਵਰਡ ਦਾਖਲ ਕਰ ਸਕਦੇ ਹੋ ਜਾਂ ਨਵਾਂ ਬਣਾ ਸਕਦੇ ਹੋ।</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>ਜੀ ਆਇਆਂ ਨੂੰ, ਫਿਰ ਤੋਂ</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ਪੜਾਅ %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ਜਾਰੀ ਰੱਖੋ</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>ਵਾਲਟ ਖੋਲ੍ਹੋ</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>ਵਾਲਟ ਦਾ ਦਰਵਾਜ਼ਾ ਖੋਲ੍ਹੋ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ਪਿੱਛੇ</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>ਜਾਣ-ਪਛਾਣ ਛੱਡੋ</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ਆਡੀਓ ਮਿਊਟ ਕਰੋ</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ਆਡੀਓ ਚਾਲੂ ਕਰੋ</translation>
        </message>
    </context>
</TS>
