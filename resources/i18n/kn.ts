<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>ವಾಲ್ಟ್ ಈಗ ಬಳಕೆಯಲ್ಲಿದೆ. Kestravond Password ನ ಇತರ ಪ್ರತಿಗಳನ್ನು ಮುಚ್ಚಿ, ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>ವಾಲ್ಟ್ ಲಾಕ್ ಆಗಿದೆ.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>ನಿಮ್ಮನ್ನು ಪರಿಶೀಲಿಸಲಾಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಏನನ್ನೂ ತೆರೆಯಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>ನಿಮ್ಮನ್ನು ಪರಿಶೀಲಿಸಲು ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಫಿಂಗರ್‌ಪ್ರಿಂಟ್ ಆಗಲಿ ಲಾಗಿನ್ ಪಾಸ್‌ವರ್ಡ್ ಆಗಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ವಾಲ್ಟ್ ಲಾಕ್ ಆಗಿಯೇ ಇರುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>ಉಳಿಸಿದ ವಾಲ್ಟ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ. ಅದನ್ನು ಇದ್ದ ಹಾಗೆಯೇ ಬಿಡಲಾಗಿದೆ ಮತ್ತು ವಾಲ್ಟ್ ಲಾಕ್ ಆಗಿಯೇ ಇರುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>ಆ ಲಾಗಿನ್ ಈಗ ಅಸ್ತಿತ್ವದಲ್ಲಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>ಈ ಲಾಗಿನ್ ಯಾವ ವೆಬ್‌ಸೈಟ್ ಅಥವಾ ಆ್ಯಪ್‌ಗಾಗಿ ಎಂಬುದನ್ನು ನಮೂದಿಸಿ.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ನಮೂದಿಸಿ.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>ಫೀಲ್ಡ್‌ಗಳಲ್ಲಿ ಒಂದು ತುಂಬಾ ಉದ್ದವಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>ವೆಬ್‌ಸೈಟ್, ಬಳಕೆದಾರರ ಹೆಸರು ಮತ್ತು ಇಮೇಲ್ ವಿಳಾಸದಲ್ಲಿ ಸಾಲು ವಿರಾಮಗಳು ಇರುವಂತಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>ಟಿಪ್ಪಣಿಗಳು ತುಂಬಾ ಉದ್ದವಾಗಿವೆ.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 ಲಾಗಿನ್ ಸಿಂಕ್ ಆಗಿದೆ.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 ಲಾಗಿನ್ ಸಿಂಕ್ ಆಗಿದೆ. %lld ಅನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಮಾತ್ರ ಇರಿಸಲಾಗಿದೆ (ಆ್ಯಪ್ ಹೆಸರು ಇದೆ ಅಥವಾ ಖಾತೆಯ ವಿವರಗಳಿಲ್ಲ).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld ಲಾಗಿನ್‌ಗಳು ಸಿಂಕ್ ಆಗಿವೆ.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld ಲಾಗಿನ್‌ಗಳು ಸಿಂಕ್ ಆಗಿವೆ. %2$lld ಅನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಮಾತ್ರ ಇರಿಸಲಾಗಿದೆ (ಆ್ಯಪ್ ಹೆಸರು ಇದೆ ಅಥವಾ ಖಾತೆಯ ವಿವರಗಳಿಲ್ಲ).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>ಸಂಪರ್ಕ ಕಡಿತಗೊಂಡಿದೆ. ನಿಮ್ಮ ಸ್ಥಳೀಯ ಲಾಗಿನ್‌ಗಳು ಮತ್ತು ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಪ್ರತಿ ಇನ್ನೂ ಲಭ್ಯವಿವೆ.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>ರಿಕವರಿ ಕೀಯನ್ನು 45 ಸೆಕೆಂಡುಗಳವರೆಗೆ ನಕಲಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>ಈ ಫೋಲ್ಡರ್ ಲಭ್ಯವಿಲ್ಲ. ನಿಮ್ಮ ಫೈಲ್ ಮ್ಯಾನೇಜರ್‌ನಲ್ಲಿ ಅದನ್ನು ಮರುಸಂಪರ್ಕಿಸಿ ಅಥವಾ “ಫೋಲ್ಡರ್ ಬದಲಿಸಿ” ಆಯ್ಕೆಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>ಸಿಂಕ್ ಪೂರ್ಣಗೊಳ್ಳಲಿಲ್ಲ. ನಿಮ್ಮ ಸಂಪರ್ಕ ಅಥವಾ ಫೋಲ್ಡರ್ ಪರಿಶೀಲಿಸಿ, ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>ಕೆಲವು ಐಟಂಗಳಿಗೆ ಇನ್ನೂ ಸುಧಾರಿತ ಕೀರಿಂಗ್ ರಕ್ಷಣೆ ಬೇಕಾಗಿದೆ. ಮುಂದಿನ ಬಾರಿ ನೀವು ಅನ್‌ಲಾಕ್ ಮಾಡಿದಾಗ Kestravond Password ಮತ್ತೆ ಪ್ರಯತ್ನಿಸುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>ನಿಮ್ಮ ವಾಲ್ಟ್ ಬದಲಾಗಿದೆ. ನಿಮ್ಮ ಇತ್ತೀಚಿನ ಬದಲಾವಣೆಗಳನ್ನು ಸೇರಿಸಲು ಮತ್ತೆ ಸಿಂಕ್ ಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>ಸಿಂಕ್ ಆದ ಎರಡು ಲಾಗಿನ್‌ಗಳಿಗೆ ಒಂದೇ ID ಇದೆ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>ಇದು ಬೇರೆ ಸಿಂಕ್ ಆದ ವಾಲ್ಟ್. ಖಾತೆ ಅಥವಾ ಆಯ್ಕೆಮಾಡಿದ ಫೋಲ್ಡರ್ ಪರಿಶೀಲಿಸಿ.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>ನಿಮ್ಮ ಇನ್ನೊಂದು ಸಾಧನದಿಂದ 44 ಅಕ್ಷರಗಳ ರಿಕವರಿ ಕೀಯನ್ನು ನಮೂದಿಸಿ, ಅಥವಾ ಹೊಸ ವಾಲ್ಟ್‌ಗಾಗಿ ಕೀ ರಚಿಸಿ.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>ಈ ವಾಲ್ಟ್‌ನಲ್ಲಿ ಓದಲಾಗದ ಅಥವಾ ನಕಲಿ ದಾಖಲೆಗಳಿವೆ. ಏನನ್ನೂ ಆಮದು ಮಾಡಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>ಈ ಕೀಯಿಂದ ಸಿಂಕ್ ಆದ ವಾಲ್ಟ್ ಅನ್ನು ತೆರೆಯಲಾಗಲಿಲ್ಲ. ನಿಮ್ಮ ರಿಕವರಿ ಕೀ ಪರಿಶೀಲಿಸಿ. ಸಿಂಕ್ ಆದ ಪ್ರತಿಯನ್ನು ಇದ್ದ ಹಾಗೆಯೇ ಬಿಡಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>ಈ ವಾಲ್ಟ್ 4 MB ಸಿಂಕ್ ಮಿತಿಯನ್ನು ಮೀರಿದೆ.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>ಇನ್ನೊಂದು ಸಾಧನ ವಾಲ್ಟ್ ಅನ್ನು ಅಪ್‌ಡೇಟ್ ಮಾಡಿದೆ. ಇತ್ತೀಚಿನ ಪ್ರತಿಯನ್ನು ವಿಲೀನಗೊಳಿಸಲು “ಈಗ ಸಿಂಕ್ ಮಾಡಿ” ಕ್ಲಿಕ್ ಮಾಡಿ.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>ಹಿಂದಿನ ಸಿಂಕ್ ಆದ ವಾಲ್ಟ್ ಕಾಣೆಯಾಗಿದೆ. ಫೈಲ್ ಅನ್ನು ಮರುಸ್ಥಾಪಿಸಿ ಅಥವಾ ಸರಿಯಾದ ಗಮ್ಯಸ್ಥಾನಕ್ಕೆ ಮರುಸಂಪರ್ಕಿಸಿ.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>ನಿಮ್ಮ ಸಿಂಕ್ ಫೋಲ್ಡರ್‌ನಲ್ಲಿ ಈ ವಾಲ್ಟ್‌ನ ಪರಸ್ಪರ ಸಂಘರ್ಷಿಸುವ ಪ್ರತಿಗಳಿವೆ. ಮತ್ತೆ ಸಿಂಕ್ ಮಾಡುವ ಮೊದಲು, ನಿಮ್ಮ ಫೈಲ್ ಮ್ಯಾನೇಜರ್‌ನಲ್ಲಿ ಬೇಕಾದ ಪ್ರತಿಯನ್ನು ಇರಿಸಿಕೊಂಡು ಇನ್ನೊಂದನ್ನು ತೆಗೆದುಹಾಕಿ.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>ನಿಮ್ಮ ಸಿಂಕ್ ಕ್ಲೈಂಟ್ ಇನ್ನೂ ನಿಮ್ಮ ವಾಲ್ಟ್ ಅನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ಗೆ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿಲ್ಲ. ಫೈಲ್ ಡೌನ್‌ಲೋಡ್ ಆಗಲು ಬಿಡಿ, ನಂತರ “ಈಗ ಸಿಂಕ್ ಮಾಡಿ” ಅನ್ನು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>ಖಾತೆಯು ಈ ಸಾಧನದ ಟೋಕನ್ ಅನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ನಿಮ್ಮ Kestravond ಖಾತೆಯಲ್ಲಿ ಹೊಸ ಟೋಕನ್ ಪಡೆಯಿರಿ.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>ಸಿಂಕ್ ಸೇವೆಗೆ ವಿನಂತಿಯನ್ನು ಪೂರ್ಣಗೊಳಿಸಲಾಗಲಿಲ್ಲ. ಸರ್ವರ್ ಲಭ್ಯವಾದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>ಪರಿಶೀಲನೆಗೆ ತುಂಬಾ ಸಮಯ ಹಿಡಿದ ಕಾರಣ ಅದನ್ನು ನಿಲ್ಲಿಸಲಾಗಿದೆ. ಏನೂ ತಿಳಿದುಬಂದಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned ಅನ್ನು ತಲುಪಲಾಗಲಿಲ್ಲ. ಏನೂ ತಿಳಿದುಬಂದಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ಈಗ ಕಾರ್ಯನಿರತವಾಗಿದೆ. ಏನೂ ತಿಳಿದುಬಂದಿಲ್ಲ. ಒಂದು ನಿಮಿಷದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ದೋಷವನ್ನು ಹಿಂತಿರುಗಿಸಿದೆ. ಏನೂ ತಿಳಿದುಬಂದಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>ಉತ್ತರವನ್ನು ಓದಲಾಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಯಾವುದೇ ಫಲಿತಾಂಶವಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>ನಿಮ್ಮ ಪಾಸ್‌ವರ್ಡ್ ವಾಲ್ಟ್ ಅನ್‌ಲಾಕ್ ಮಾಡಲು</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>ಉಳಿಸಿದ ಪಾಸ್‌ವರ್ಡ್ ತೋರಿಸಲು</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>ಉಳಿಸಿದ ಲಾಗಿನ್ ಬದಲಿಸಲು</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>ಉಳಿಸಿದ ಲಾಗಿನ್ ಅಳಿಸಲು</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>ನಿಮ್ಮ ವಾಲ್ಟ್‌ಗೆ ಲಾಗಿನ್‌ಗಳನ್ನು ಆಮದು ಮಾಡಲು</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ಸಿಂಕ್ ನಿರ್ವಹಿಸಲು</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>ನೀವು ಉಳಿಸಿದ ಲಾಗಿನ್‌ಗಳನ್ನು ಸಿಂಕ್ ಮಾಡಲು</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>ಫೋಲ್ಡರ್ ಬಳಸಿ</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>ಸಿಂಕ್ ಫೋಲ್ಡರ್</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond ಖಾತೆ</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ನಕಲಿಸಲಾಗಿದೆ. 60 ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಅದನ್ನು ಕ್ಲಿಪ್‌ಬೋರ್ಡ್‌ನಿಂದ ತೆರವುಗೊಳಿಸಲಾಗುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>ಬಳಕೆದಾರರ ಹೆಸರನ್ನು ನಕಲಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ಇಮೇಲ್ ವಿಳಾಸವನ್ನು ನಕಲಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>ನಕಲಿಸಲಾಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>ಅದು ಆಗಲಿಲ್ಲ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>ಅದು ಆಗಲಿಲ್ಲ. ಏನನ್ನೂ ಉಳಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>ಲಾಗಿನ್ ಉಳಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>ಲಾಗಿನ್ ಅಪ್‌ಡೇಟ್ ಮಾಡಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>ಲಾಗಿನ್ ಅಳಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>ಆ ಫೈಲ್‌ನಲ್ಲಿ ಯಾವುದೇ ಲಾಗಿನ್‌ಗಳು ಕಂಡುಬಂದಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>ಆಮದು ಮಾಡಿದ ಲಾಗಿನ್‌ಗಳು: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>ಆಮದು ಮಾಡಿದ ಲಾಗಿನ್‌ಗಳು: %d. ಅವುಗಳ ಒಂದು-ಬಾರಿಯ ಕೋಡ್‌ಗಳನ್ನು Kestravond® Authenticator ಗಾಗಿ ಇರಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>ಪರಿಶೀಲನೆಯನ್ನು ರನ್ ಮಾಡಲಾಗಲಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ರಿಲೇ ವಿಳಾಸವನ್ನು ನಮೂದಿಸಿ, ಉದಾ. https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>ಇದು ವೆಬ್ ವಿಳಾಸವಲ್ಲ. https://relay.example.com ಪ್ರಯತ್ನಿಸಿ.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS ಬಳಸಿ. ಸಾಮಾನ್ಯ HTTP ಅನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ನ localhost ಗೆ ಮಾತ್ರ ಸ್ವೀಕರಿಸಲಾಗುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>ಬಳಕೆದಾರರ ಹೆಸರು ಅಥವಾ ಪಾಸ್‌ವರ್ಡ್ ಸೇರಿಸಬೇಡಿ. ಸೈನ್ ಇನ್ ಬ್ರೌಸರ್‌ನಲ್ಲೇ ನಡೆಯುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>ಪಾತ್, ಕ್ವೆರಿ ಅಥವಾ ಫ್ರಾಗ್ಮೆಂಟ್ ಇಲ್ಲದೆ ವಿಳಾಸವನ್ನು ಮಾತ್ರ ಬಳಸಿ.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password ತೆರೆಯಿರಿ…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>ವಾಲ್ಟ್ ಲಾಕ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>ಅನುಮೋದನೆ ಇನ್‌ಬಾಕ್ಸ್ ತೆರೆಯಿರಿ</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password ನಿಂದ ನಿರ್ಗಮಿಸಿ</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>ವಾಲ್ಟ್ ಅನ್‌ಲಾಕ್ ಆಗಿದೆ</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>ವಾಲ್ಟ್ ಲಾಕ್ ಆಗಿದೆ</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>ಲಾಗಿನ್‌ಗಳನ್ನು ಹುಡುಕಿ</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>ನಕಲಿಸಿ</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ನಕಲಿಸಿ</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ಲಾಗಿನ್‌ಗಳನ್ನು ಆಮದು ಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>ನಿಮ್ಮ ಪಾಸ್‌ವರ್ಡ್‌ಗಳು ಈಗ ಎಲ್ಲಿವೆ?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>ಇನ್‌ಸ್ಟಾಲ್ ಆಗಿದೆ</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>ಇನ್‌ಸ್ಟಾಲ್ ಆಗಿಲ್ಲ</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>ಇತರ ಆ್ಯಪ್</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>ನೇರವಾಗಿ ಆಮದು ಮಾಡಿ</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ಫೈಲ್ ಮೂಲಕ</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ %@ ನಲ್ಲಿ ಉಳಿಸಿದ ಲಾಗಿನ್‌ಗಳನ್ನು ಓದುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>ನಿಮ್ಮ ಕೀರಿಂಗ್ ಮೊದಲು ಅದನ್ನು ಅನ್‌ಲಾಕ್ ಮಾಡಲು ಕೇಳಬಹುದು.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ ತೆರೆಯಿರಿ.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ ಆಯ್ಕೆಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ಫೈಲ್ ಅನ್ನು ನಿಮ್ಮ ಡೆಸ್ಕ್‌ಟಾಪ್‌ಗೆ ಉಳಿಸಿ.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>ಇಲ್ಲಿಗೆ ಹಿಂತಿರುಗಿ ಮತ್ತು ಆ ಫೈಲ್ ಅನ್ನು ಆಯ್ಕೆಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>ಇತರ ಆ್ಯಪ್‌ನಿಂದ ನಿಮ್ಮ ಪಾಸ್‌ವರ್ಡ್‌ಗಳನ್ನು CSV ಫೈಲ್ ಆಗಿ ರಫ್ತು ಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>ತೆರೆಯಿರಿ</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>ನಂತರ ಫೈಲ್ ಅನ್ನು ಅಳಿಸಿ. ಅದನ್ನು ತೆರೆಯುವ ಯಾರಾದರೂ ನಿಮ್ಮ ಪಾಸ್‌ವರ್ಡ್‌ಗಳನ್ನು ಓದಬಹುದು.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ರದ್ದುಮಾಡಿ</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ ನಿಂದ ಆಮದು ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ಫೈಲ್ ಆಯ್ಕೆಮಾಡಿ…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ ನಲ್ಲಿ ಯಾವುದೇ ಉಳಿಸಿದ ಲಾಗಿನ್‌ಗಳು ಕಂಡುಬಂದಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>ಅನುಮತಿ ನೀಡಲಾಗಿಲ್ಲ, ಆದ್ದರಿಂದ ಏನನ್ನೂ ಆಮದು ಮಾಡಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ ನಲ್ಲಿ ಉಳಿಸಿದ ಲಾಗಿನ್‌ಗಳನ್ನು ಓದಲಾಗಲಿಲ್ಲ. ಬದಲಿಗೆ ಫೈಲ್ ಮೂಲಕ ಆಮದು ಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್‌ಗಳನ್ನು ಸಿಂಕ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>ಮುಗಿದಿದೆ</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>ಸಿಂಕ್ ವಿಧಾನ</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ಬಳಕೆದಾರರ ಹೆಸರು ಅಥವಾ ಇಮೇಲ್ ವಿಳಾಸ ಇರುವ ವೆಬ್‌ಸೈಟ್ ಲಾಗಿನ್‌ಗಳು ಸಿಂಕ್ ಆಗಬಹುದು. ಇತರ ಲಾಗಿನ್‌ಗಳು ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲೇ ಉಳಿಯುತ್ತವೆ.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen ನಲ್ಲಿ ಸಾಧನಗಳನ್ನು ನಿರ್ವಹಿಸಿ</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen ನಿಂದ ಸಾಧನದ ಟೋಕನ್</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ಪ್ರತಿ ಸಾಧನದಲ್ಲೂ, ನಿಮ್ಮ ಸಿಂಕ್ ಕ್ಲೈಂಟ್ ಅಪ್‌ಡೇಟ್ ಆಗಿ ಇರಿಸುವ ಅದೇ ಸಿಂಕ್ ಫೋಲ್ಡರ್ ಅನ್ನು ಆಯ್ಕೆಮಾಡಿ. ಸ್ಥಳೀಯ ಫೋಲ್ಡರ್ ಆದರೆ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಮಾಡಿದ ಫೈಲ್ ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲೇ ಇರುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>ಫೋಲ್ಡರ್ ಆಯ್ಕೆಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>ರಿಕವರಿ ಕೀ</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>ನಿಮ್ಮ ಇನ್ನೊಂದು ಸಾಧನದ ಕೀ ಬಳಸಿ, ಅಥವಾ ಮೊದಲ ಸಿಂಕ್‌ಗಾಗಿ ಕೀ ರಚಿಸಿ. ಅದರ ಒಂದು ಪ್ರತಿಯನ್ನು ಇರಿಸಿಕೊಳ್ಳಿ. ಸಂಪರ್ಕಿಸಿದಾಗ ಹೊಸದಾಗಿ ವಿಲೀನ ಆರಂಭವಾಗುತ್ತದೆ ಮತ್ತು ಇನ್ನೊಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಿದ ಲಾಗಿನ್‌ಗಳು ಮರಳಿ ಬರಬಹುದು.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>ರಿಕವರಿ ಕೀ ರಚಿಸಿ</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>ಕೀ ಮರೆಮಾಡಿ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>ಕೀ ತೋರಿಸಿ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>ಕೀ ನಕಲಿಸಿ</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>ಬದಲಾವಣೆಗಳನ್ನು ರದ್ದುಮಾಡಿ</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ಸಾಧನದ ಟೋಕನ್ ಬದಲಿಸಿ…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>ಫೋಲ್ಡರ್ ಬದಲಿಸಿ…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>ಸಂಪರ್ಕ ಕಡಿತಗೊಳಿಸಿ…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ಈಗ ಸಿಂಕ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>ಸಿಂಕ್ ಆಗುತ್ತಿದೆ…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>ಹೊಸದಾಗಿ ವಿಲೀನ ಆರಂಭಿಸಬೇಕೇ?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>ಹೊಸದಾಗಿ ವಿಲೀನಗೊಳಿಸಿ</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>ಈ ಸಂಪರ್ಕದಲ್ಲಿ ಬೇರೆ ಅಥವಾ ಪರಿಶೀಲಿಸದ ವಾಲ್ಟ್ ಇದೆ. ಒಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಿದ ಲಾಗಿನ್‌ಗಳು ಇನ್ನೊಂದರಿಂದ ಮರಳಿ ಬರಬಹುದು.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>ಈ ಕಂಪ್ಯೂಟರ್‌ನ ಸಂಪರ್ಕ ಕಡಿತಗೊಳಿಸಬೇಕೇ?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>ಸಂಪರ್ಕ ಕಡಿತಗೊಳಿಸಿ</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>ಇದು ಉಳಿಸಿದ ಸಂಪರ್ಕ ಮತ್ತು ರಿಕವರಿ ಕೀಯನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ತೆಗೆದುಹಾಕುತ್ತದೆ. ಮರುಸಂಪರ್ಕಿಸಲು ಕೀಯ ಒಂದು ಪ್ರತಿಯನ್ನು ಇರಿಸಿಕೊಳ್ಳಿ.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>ನಕಲಿಸಲಾಗಿದೆ</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ಮರೆಮಾಡಿ</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ತೋರಿಸಿ</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>ಅಂದಾಜು ಸಾಮರ್ಥ್ಯ</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>ತುಂಬಾ ದುರ್ಬಲ</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>ದುರ್ಬಲ</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>ಪರವಾಗಿಲ್ಲ</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>ಪ್ರಬಲ</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>ತುಂಬಾ ಪ್ರಬಲ</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>ರೇಟಿಂಗ್ ಇಲ್ಲ</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>ತಿಳಿದಿರುವ ಡೇಟಾ ಸೋರಿಕೆಗಳನ್ನು ಪರಿಶೀಲಿಸಿ</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>ಈ ಪಾಸ್‌ವರ್ಡ್ ಅನ್ನು Have I Been Pwned ನಲ್ಲಿ ಪರಿಶೀಲಿಸಿ. ಅದರ ಹ್ಯಾಶ್‌ನ ಮೊದಲ ಐದು ಅಕ್ಷರಗಳು ಮಾತ್ರ ನಿಮ್ಮ ಕಂಪ್ಯೂಟರ್‌ನಿಂದ ಹೊರಹೋಗುತ್ತವೆ.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned ನಲ್ಲಿ ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ಈ ಪಾಸ್‌ವರ್ಡ್ ತಿಳಿದಿರುವ ಡೇಟಾ ಸೋರಿಕೆಗಳಲ್ಲಿ ಒಮ್ಮೆ ಕಂಡುಬಂದಿದೆ. ಹೊಸ ಪಾಸ್‌ವರ್ಡ್ ಆಯ್ಕೆಮಾಡಿ ಮತ್ತು ಇದನ್ನು ಬಳಸುವ ಎಲ್ಲೆಡೆ ಬದಲಿಸಿ.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ಈ ಪಾಸ್‌ವರ್ಡ್ ತಿಳಿದಿರುವ ಡೇಟಾ ಸೋರಿಕೆಗಳಲ್ಲಿ %lld ಬಾರಿ ಕಂಡುಬಂದಿದೆ. ಹೊಸ ಪಾಸ್‌ವರ್ಡ್ ಆಯ್ಕೆಮಾಡಿ ಮತ್ತು ಇದನ್ನು ಬಳಸುವ ಎಲ್ಲೆಡೆ ಬದಲಿಸಿ.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>ತಿಳಿದಿರುವ ಡೇಟಾ ಸೋರಿಕೆಗಳಲ್ಲಿ ಯಾವುದೇ ಹೊಂದಾಣಿಕೆ ಇಲ್ಲ. ಆದರೂ ಬೇರೆ ರೀತಿಯಲ್ಲಿ ಬಹಿರಂಗವಾಗಿರುವ ಸಾಧ್ಯತೆ ಇದೆ.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>ವಾಲ್ಟ್ ಶೀಘ್ರದಲ್ಲೇ ಲಾಕ್ ಆಗುತ್ತದೆ. ಅದನ್ನು ತೆರೆದಿಡಲು ಎಡಿಟ್ ಮಾಡುವುದನ್ನು ಮುಂದುವರಿಸಿ.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ಎಡಿಟ್ ಮುಂದುವರಿಸಿ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ಲಾಗಿನ್ ಸೇರಿಸಿ</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>ಲಾಗಿನ್ ಎಡಿಟ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>ವೆಬ್‌ಸೈಟ್</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ಬಳಕೆದಾರರ ಹೆಸರು</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ಇಮೇಲ್ ವಿಳಾಸ</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ರಚಿಸಿ</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>ಇನ್ನಷ್ಟು ಆಯ್ಕೆಗಳು</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>ಹೆಸರು</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>ಐಕಾನ್</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>ಟಿಪ್ಪಣಿಗಳು</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>ಚಿತ್ರ ಆಯ್ಕೆಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>ಚಿತ್ರ ತೆಗೆದುಹಾಕಿ</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>ಆ ಚಿತ್ರವನ್ನು ಬಳಸಲಾಗಲಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 ನಿಮಿಷ ಯಾವುದೇ ಚಟುವಟಿಕೆ ಇಲ್ಲದಿದ್ದರೆ ವಾಲ್ಟ್ ಲಾಕ್ ಆಗುತ್ತದೆ. ಉಳಿಸದ ಬದಲಾವಣೆಗಳು ಕಳೆದುಹೋಗುತ್ತವೆ.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>ಉಳಿಸಿ</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>ಲಾಕ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>ಗೋಚರತೆ</translation>
        </message>
        <message>
            <source>System</source>
            <translation>ಸಿಸ್ಟಂ</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ಲೈಟ್</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ಡಾರ್ಕ್</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>ಧ್ವನಿ ಪರಿಣಾಮಗಳು</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>ರಿಲೇ URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>ಸ್ಥಳೀಯ ರಿಲೇ ಬಳಸಿ</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>ಹುಡುಕಿ</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>ಹುಡುಕಾಟ ತೆರವುಗೊಳಿಸಿ</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>ಸಿಂಕ್</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>ಹೊಂದಾಣಿಕೆಗಳಿಲ್ಲ</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>ಖಾತೆಯ ವಿವರಗಳಿಲ್ಲ</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>ಲಾಗಿನ್ ಆಯ್ಕೆಮಾಡಿ</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>ನೋಡಲು ಅಥವಾ ನಕಲಿಸಲು ಎಡಭಾಗದಲ್ಲಿರುವ ಲಾಗಿನ್ ಆಯ್ಕೆಮಾಡಿ.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>ನಿಮ್ಮ ವಾಲ್ಟ್ ಖಾಲಿಯಾಗಿದೆ</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>ಕಾವಲು ಕಾಯಲು ಇನ್ನೂ ಏನೂ ಇಲ್ಲ. ಒಂದು ಲಾಗಿನ್ ಸೇರಿಸಿ, ಈ ಬಾಗಿಲಿಗೆ ಕೆಲಸ ಕೊಡಿ.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>ಪಾಸ್‌ವರ್ಡ್ ಮರೆಮಾಡಲಾಗಿದೆ</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ಒಂದು-ಬಾರಿಯ ಕೋಡ್</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator ಗಾಗಿ ಇರಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator ಪಡೆಯಿರಿ</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>ಬಳಕೆದಾರರ ಹೆಸರು ನಕಲಿಸಿ</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ಇಮೇಲ್ ವಿಳಾಸ ನಕಲಿಸಿ</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ಎಡಿಟ್ ಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>ಅಳಿಸಿ…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>ಉಳಿಸಿದ ಪಾಸ್‌ವರ್ಡ್ ಪರಿಶೀಲಿಸಲು</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ಹಿಂದಕ್ಕೆ</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>ಈ ಲಾಗಿನ್ ಅಳಿಸಬೇಕೇ?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ಇದನ್ನು ಈ ಕಂಪ್ಯೂಟರ್‌ನ ವಾಲ್ಟ್‌ನಿಂದ ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ ಮತ್ತು ಮರಳಿ ತರಲು ಸಾಧ್ಯವಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ಅಳಿಸಿ</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>ಅನ್‌ಲಾಕ್ ಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>ಇದನ್ನು ತೆರೆಯಲು ನಿಮ್ಮ ಫಿಂಗರ್‌ಪ್ರಿಂಟ್ ಅಥವಾ ಲಾಗಿನ್ ಪಾಸ್‌ವರ್ಡ್ ಮೂಲಕ ಪರಿಶೀಲಿಸಿ.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>ಇದನ್ನು ತೆರೆಯಲು ನಿಮ್ಮ ಲಾಗಿನ್ ಪಾಸ್‌ವರ್ಡ್ ಮೂಲಕ ಪರಿಶೀಲಿಸಿ.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ಮುಂದುವರಿಸಿ</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>ನಿಮ್ಮನ್ನು ಪರಿಶೀಲಿಸುವ ಸಹಾಯಕ ಪ್ರೋಗ್ರಾಂ ಈ ಸ್ಥಾಪನೆಯಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ವಾಲ್ಟ್ ಲಾಕ್ ಆಗಿಯೇ ಇರುತ್ತದೆ. ಇದನ್ನು ಸರಿಪಡಿಸಲು Kestravond Password ಅನ್ನು ಮರುಸ್ಥಾಪಿಸಿ.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>ನಿಮ್ಮ ಸೆಟ್ಟಿಂಗ್‌ಗಳನ್ನು ಓದಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಡೀಫಾಲ್ಟ್ ಸೆಟ್ಟಿಂಗ್‌ಗಳನ್ನು ಬಳಸಲಾಗುತ್ತಿದೆ ಮತ್ತು Kestravond Password ಮತ್ತೆ ಪ್ರಾರಂಭವಾಗುವವರೆಗೆ ವೆಬ್‌ಸೈಟ್ ಐಕಾನ್‌ಗಳು ಆಫ್ ಆಗಿರುತ್ತವೆ. ಹಾನಿಗೊಳಗಾದ ಫೈಲ್‌ನ ಹೆಸರನ್ನು %@ ಎಂದು ಬದಲಾಯಿಸಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>ನಿಮ್ಮ ಸೆಟ್ಟಿಂಗ್‌ಗಳನ್ನು ಓದಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಡೀಫಾಲ್ಟ್ ಸೆಟ್ಟಿಂಗ್‌ಗಳನ್ನು ಬಳಸಲಾಗುತ್ತಿದೆ ಮತ್ತು Kestravond Password ಮತ್ತೆ ಪ್ರಾರಂಭವಾಗುವವರೆಗೆ ವೆಬ್‌ಸೈಟ್ ಐಕಾನ್‌ಗಳು ಆಫ್ ಆಗಿರುತ್ತವೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳ ಫೈಲ್ ಅನ್ನು ಇದ್ದಂತೆಯೇ ಬಿಡಲಾಗಿದೆ.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>ವೆಬ್‌ಸೈಟ್ ಐಕಾನ್‌ಗಳ ಸೆಟ್ಟಿಂಗ್ ಅನ್ನು ಓದಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ, ಆದ್ದರಿಂದ Kestravond Password ಮತ್ತೆ ಪ್ರಾರಂಭವಾಗುವವರೆಗೆ ವೆಬ್‌ಸೈಟ್ ಐಕಾನ್‌ಗಳು ಆಫ್ ಆಗಿರುತ್ತವೆ.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>ಕೀರಿಂಗ್ ಲಾಕ್ ಆಗಿದೆ. ಅದನ್ನು ಅನ್‌ಲಾಕ್ ಮಾಡಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>ಕೀರಿಂಗ್‌ನಲ್ಲಿ ವಾಲ್ಟ್ ಐಟಂ ಇಲ್ಲ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>ಈ ನಡುವೆ ಇನ್ನೊಂದು ಪ್ರೋಗ್ರಾಂ ಕೀರಿಂಗ್‌ನಲ್ಲಿರುವ ವಾಲ್ಟ್ ಅನ್ನು ಬದಲಾಯಿಸಿದೆ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>ಯಾವುದೇ ಕೀರಿಂಗ್ ಸೇವೆ ಲಭ್ಯವಿಲ್ಲ. ಒಂದನ್ನು ಪ್ರಾರಂಭಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>ಕೀರಿಂಗ್ ಸಮಯಕ್ಕೆ ಸರಿಯಾಗಿ ಉತ್ತರಿಸಲಿಲ್ಲ. ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ಡಿಸ್ಕ್ ತುಂಬಿರುವುದರಿಂದ ಕೀರಿಂಗ್ ಉಳಿಸಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>ಕೀರಿಂಗ್ ವಿನಂತಿಯನ್ನು ಪೂರ್ಣಗೊಳಿಸಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ. ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>ಕೀರಿಂಗ್ ವಿನಂತಿಯನ್ನು ನಿರಾಕರಿಸಿದೆ. ಏನನ್ನೂ ಬದಲಾಯಿಸಲಾಗಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password %@ ಬಯಸುತ್ತದೆ.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>ಉಳಿಸಿದ ಪಾಸ್‌ವರ್ಡ್ ನಕಲಿಸಲು</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>ಉಳಿಸಿದ ಲಾಗಿನ್ ಸಂಪಾದಿಸಲು</translation>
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
            <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ಫೈಲ್</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ಲಾಗಿನ್ ಸೇರಿಸಿ</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ಲಾಗಿನ್‌ಗಳನ್ನು ಆಮದು ಮಾಡಿ…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ಎಡಿಟ್</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>ರದ್ದುಗೊಳಿಸಿ</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ಮತ್ತೆ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>ಕತ್ತರಿಸಿ</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>ಅಂಟಿಸಿ</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>ಎಲ್ಲವನ್ನೂ ಆಯ್ಕೆಮಾಡಿ</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ವಿಂಡೋ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ಮುಚ್ಚಿ</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>ಅನುಮೋದನೆ ಇನ್‌ಬಾಕ್ಸ್ ತೆರೆಯಲಾಗಲಿಲ್ಲ</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>ಯಾವುದೇ ಬ್ರೌಸರ್ %@ ಅನ್ನು ತೆರೆಯಲಿಲ್ಲ. ರಿಲೇ URL ಮತ್ತು ನಿಮ್ಮ ಡೀಫಾಲ್ಟ್ ಬ್ರೌಸರ್ ಪರಿಶೀಲಿಸಿ.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>ಆ ಫೈಲ್ ಅನ್ನು ಓದಲಾಗಲಿಲ್ಲ.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ಆ ಫೈಲ್ ಓದಲು ತುಂಬಾ ದೊಡ್ಡದಾಗಿದೆ ಅಥವಾ ತುಂಬಾ ಆಳವಾಗಿ ನೆಸ್ಟ್ ಆಗಿದೆ, ಆದ್ದರಿಂದ ಏನನ್ನೂ ಆಮದು ಮಾಡಲಾಗಿಲ್ಲ.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>ಭಾಷೆ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ಮುಚ್ಚಿ</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>ಭಾಷೆಗಳನ್ನು ಹುಡುಕಿ</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>ಸಾಧನದ ಭಾಷೆ ಬಳಸಿ</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>ಹೊಂದುವ ಭಾಷೆಗಳಿಲ್ಲ</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>ನಿಮ್ಮ ಪಾಸ್‌ವರ್ಡ್ ವಾಲ್ಟ್</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>ನಿಮ್ಮ ವೆಬ್‌ಸೈಟ್ ಲಾಗಿನ್‌ಗಳನ್ನು ಇಲ್ಲಿ ಉಳಿಸಿ. ಬೇಕಾದಾಗ ನಿಮ್ಮ ಸಾಧನದ ಮೂಲಕ ವಾಲ್ಟ್ ತೆರೆಯಿರಿ.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ಪ್ರತಿ ಸೈನ್ ಇನ್‌ಗೆ ನೀವೇ ಅನುಮೋದನೆ ನೀಡುತ್ತೀರಿ</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>ಸಹಾಯಕವೊಂದು ಸೈನ್ ಇನ್ ಮಾಡಲು ಕೇಳಿದಾಗ, ನಿರ್ಧರಿಸುವ ಮೊದಲು ವೆಬ್‌ಸೈಟ್, ಖಾತೆ ಮತ್ತು ಕಾರ್ಯವನ್ನು ಪರಿಶೀಲಿಸಿ.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>ನಿಮ್ಮ ಮೊದಲ ಲಾಗಿನ್ ಉಳಿಸಿ</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>ನಿಮ್ಮ ವಾಲ್ಟ್ ತೆರೆದು “ಲಾಗಿನ್ ಸೇರಿಸಿ” ಆಯ್ಕೆಮಾಡಿ. ಉಳಿಸುವಾಗ ನೀವು ಪಾಸ್‌ವರ್ಡ್ ನಮೂದಿಸಬಹುದು ಅಥವಾ ಹೊಸದನ್ನು ರಚಿಸಬಹುದು.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>ಮರಳಿ ಸ್ವಾಗತ</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ಹಂತ %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ಮುಂದುವರಿಸಿ</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>ವಾಲ್ಟ್ ತೆರೆಯಿರಿ</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>ವಾಲ್ಟ್‌ನ ಬಾಗಿಲು ತೆರೆಯಿರಿ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ಹಿಂದಕ್ಕೆ</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>ಪರಿಚಯ ಬಿಟ್ಟುಬಿಡಿ</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>ಆಡಿಯೋ ಮ್ಯೂಟ್ ಮಾಡಿ</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>ಆಡಿಯೋ ಆನ್ ಮಾಡಿ</translation>
        </message>
    </context>
</TS>
