<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>הכספת עסוקה. יש לסגור עותקים אחרים של Password ולנסות שוב.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>הכספת נעולה.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>הזהות לא אומתה, ולכן לא נפתח דבר.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>אין במחשב הזה טביעת אצבע או סיסמת כניסה לאימות הזהות, ולכן הכספת נשארת נעולה.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>לא ניתן לקרוא את הכספת השמורה. היא לא שונתה ונשארת נעולה.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>פרטי הכניסה האלה כבר לא קיימים.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>יש להזין את האתר או האפליקציה של פרטי הכניסה האלה.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>יש להזין סיסמה.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>אחד השדות ארוך מדי.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>האתר, שם המשתמש וכתובת הדוא״ל לא יכולים להכיל מעברי שורה.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>ההערות ארוכות מדי.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>פרטי כניסה שסונכרנו: 1.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>פרטי כניסה שסונכרנו: 1. %lld נשמרו רק במחשב הזה (שם אפליקציה או ללא פרטי חשבון).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>פרטי כניסה שסונכרנו: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>פרטי כניסה שסונכרנו: %1$lld. %2$lld נשמרו רק במחשב הזה (שם אפליקציה או ללא פרטי חשבון).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>החיבור נותק. פרטי הכניסה המקומיים והעותק המוצפן עדיין זמינים.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>מפתח השחזור הועתק ל־45 שניות.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>התיקייה הזו לא זמינה. יש לחבר אותה מחדש במנהל הקבצים או לבחור “החלפת תיקייה”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>לא ניתן להשלים את הסנכרון. יש לבדוק את החיבור או את התיקייה ולנסות שוב.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>חלק מהפריטים עדיין זקוקים להגנה משודרגת של צרור המפתחות. Password ינסה שוב בביטול הנעילה הבא.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>הכספת השתנתה. יש לסנכרן שוב כדי לכלול את העריכות האחרונות.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>לשני פרטי כניסה מסונכרנים יש אותו מזהה. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>זו כספת מסונכרנת אחרת. יש לבדוק את החשבון או את התיקייה שנבחרה.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>יש להזין את מפתח השחזור בן 44 התווים מהמכשיר האחר, או ליצור מפתח לכספת חדשה.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>הכספת מכילה רשומות לא קריאות או כפולות. שום דבר לא יובא.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>המפתח הזה לא פתח את הכספת המסונכרנת. יש לבדוק את מפתח השחזור. העותק המסונכרן נשאר במקומו.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>הכספת חורגת ממגבלת הסנכרון של 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>מכשיר אחר עדכן את הכספת. יש ללחוץ על “סנכרון עכשיו” כדי למזג את העותק העדכני.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>הכספת המסונכרנת הקודמת חסרה. יש לשחזר את הקובץ או להתחבר מחדש ליעד הנכון.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>בתיקיית הסנכרון יש עותקים סותרים של הכספת. יש להשאיר את העותק הרצוי במנהל הקבצים ולמחוק את האחר לפני סנכרון נוסף.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>לקוח הסנכרון עדיין לא הוריד את הכספת למחשב הזה. יש לחכות להורדת הקובץ ואז לנסות שוב “סנכרון עכשיו”.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>החשבון לא קיבל את אסימון המכשיר הזה. יש להשיג אסימון חדש בחשבון Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>שירות הסנכרון לא הצליח להשלים את הבקשה. יש לנסות שוב כשהשרת יהיה זמין.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>הבדיקה נמשכה זמן רב מדי והופסקה. לא התקבל מידע.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>לא ניתן להתחבר אל Have I Been Pwned. לא התקבל מידע.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned עמוס כרגע. לא התקבל מידע. אפשר לנסות שוב בעוד דקה.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned החזיר שגיאה. לא התקבל מידע.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>לא ניתן לקרוא את התשובה, ולכן אין תוצאה.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>לבטל את נעילת כספת הסיסמאות</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>להציג סיסמה שמורה</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>לשנות פרטי כניסה שמורים</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>למחוק פרטי כניסה שמורים</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>לייבא פרטי כניסה לכספת</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>לנהל את סנכרון הסיסמאות</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>לסנכרן את פרטי הכניסה השמורים</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>שימוש בתיקייה</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>תיקיית סנכרון</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>חשבון Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>הסיסמה הועתקה. היא תימחק מהלוח בעוד 60 שניות.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>שם המשתמש הועתק.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>כתובת הדוא״ל הועתקה.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>ההעתקה נכשלה. אפשר לנסות שוב.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>הפעולה נכשלה. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>הפעולה נכשלה. שום דבר לא נשמר.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>פרטי הכניסה נשמרו.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>פרטי הכניסה עודכנו.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>פרטי הכניסה נמחקו.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>לא נמצאו פרטי כניסה בקובץ הזה.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>פרטי כניסה שיובאו: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>פרטי כניסה שיובאו: %d. הקודים החד־פעמיים שלהם נשמרים עבור Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>לא ניתן להריץ את הבדיקה.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>יש להזין כתובת ממסר, למשל https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>זו לא כתובת אינטרנט. אפשר לנסות https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>יש להשתמש ב־HTTPS. HTTP רגיל מותר רק עבור localhost במחשב הזה.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>אין לכלול שם משתמש או סיסמה. הכניסה נשארת בדפדפן.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>יש להשתמש בכתובת בלבד, ללא נתיב, שאילתה או מקטע.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>פתיחת Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>נעילת הכספת</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>פתיחת בקשות האישור</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>יציאה מ־Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>הכספת פתוחה</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>הכספת נעולה</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>חיפוש פרטי כניסה</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>העתקה</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>העתקת הסיסמה</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ייבוא פרטי כניסה…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>איפה הסיסמאות שלך נמצאות עכשיו?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>מותקן</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>לא מותקן</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>אפליקציה אחרת</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>ייבוא ישיר</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>באמצעות קובץ</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password קורא את פרטי הכניסה השמורים ב־%@ במחשב הזה.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>ייתכן שצרור המפתחות יבקש לבטל קודם את נעילתו.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>יש לפתוח את %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>יש לבחור %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>יש לשמור את הקובץ בשולחן העבודה.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>יש לחזור לכאן ולבחור את הקובץ.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>יש לייצא את הסיסמאות מהאפליקציה האחרת כקובץ CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>פתיחה</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>יש למחוק את הקובץ לאחר מכן. כל מי שיפתח אותו יוכל לקרוא את הסיסמאות.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>ייבוא מ־%@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>בחירת קובץ…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>לא נמצאו פרטי כניסה שמורים ב־%@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>לא ניתנה הרשאה, ולכן שום דבר לא יובא.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>לא ניתן לקרוא את פרטי הכניסה השמורים ב־%@. אפשר לייבא באמצעות קובץ במקום זאת.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>סנכרון סיסמאות</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>סיום</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>סנכרון באמצעות</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ניתן לסנכרן פרטי כניסה לאתרים עם שם משתמש או כתובת דוא״ל. פרטי כניסה אחרים נשארים במחשב הזה.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>ניהול מכשירים ב־Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>אסימון מכשיר מ־Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>יש לבחור באותה תיקיית סנכרון בכל מכשיר, תיקייה שלקוח הסנכרון שומר מעודכנת. תיקייה מקומית שומרת את הקובץ המוצפן במחשב הזה.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>בחירת תיקייה…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>מפתח שחזור</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>יש להשתמש במפתח מהמכשיר האחר, או ליצור מפתח לסנכרון הראשון. כדאי לשמור עותק. החיבור מתחיל מיזוג חדש ועלול לשחזר פרטי כניסה שנמחקו במכשיר אחר.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>יצירת מפתח שחזור</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>הסתרת המפתח</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>הצגת המפתח</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>העתקת המפתח</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>ביטול השינויים</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>החלפת אסימון המכשיר…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>החלפת תיקייה…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>ניתוק…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>סנכרון עכשיו</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>מתבצע סנכרון…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>להתחיל מיזוג חדש?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>התחלת מיזוג חדש</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>בחיבור הזה יש כספת אחרת או כזו שלא אומתה. פרטי כניסה שנמחקו במכשיר אחד עשויים להשתחזר מהמכשיר השני.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>לנתק את המחשב הזה?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>ניתוק</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>פעולה זו מסירה את החיבור השמור ואת מפתח השחזור מהמחשב הזה. כדאי לשמור עותק של המפתח כדי להתחבר מחדש.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>הועתק</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>הסתרת הסיסמה</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>הצגת הסיסמה</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>חוזק משוער</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>חלשה מאוד</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>חלשה</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>סבירה</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>חזקה</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>חזקה מאוד</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>לא דורגה</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>בדיקת דליפות ידועות</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>בדיקת הסיסמה הזו מול Have I Been Pwned. רק חמשת התווים הראשונים של הגיבוב שלה יוצאים מהמחשב.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>מתבצעת בדיקה מול Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>הסיסמה הזו הופיעה פעם אחת בדליפות ידועות. כדאי לבחור סיסמה חדשה ולהחליף אותה בכל מקום שבו היא בשימוש.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>מספר הופעות הסיסמה הזו בדליפות ידועות: %lld. כדאי לבחור סיסמה חדשה ולהחליף אותה בכל מקום שבו היא בשימוש.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>אין התאמה בדליפות ידועות. חשיפות אחרות עדיין אפשריות.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>הכספת תינעל בקרוב. כדי להשאיר אותה פתוחה, יש להמשיך לערוך.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>המשך עריכה</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>הוספת פרטי כניסה</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>עריכת פרטי כניסה</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>אתר</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>שם משתמש</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>כתובת דוא״ל</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>סיסמה</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>יצירת סיסמה</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>אפשרויות נוספות</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>שם</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>סמל</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>הערות</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>בחירת תמונה…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>הסרת התמונה</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>לא ניתן להשתמש בתמונה הזו.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>הכספת ננעלת אחרי 5 דקות ללא פעילות. עריכות שלא נשמרו יאבדו.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>נעילה</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>הגדרות</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>מראה</translation>
        </message>
        <message>
            <source>System</source>
            <translation>מערכת</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>בהיר</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>כהה</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>אפקטים קוליים</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>כתובת URL של הממסר</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>שימוש בממסר מקומי</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>חיפוש</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>ניקוי החיפוש</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>סנכרון</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>אין תוצאות</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>אין פרטי חשבון</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>בחירת פרטי כניסה</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>יש לבחור פרטי כניסה מהרשימה כדי לראות או להעתיק אותם.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>הכספת ריקה</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>עדיין אין מה לשמור. כדאי להוסיף פרטי כניסה ולתת לדלת הזו עבודה.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>הסיסמה מוסתרת</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>קוד חד־פעמי</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>נשמר עבור Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>הורדת Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>העתקת שם המשתמש</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>העתקת כתובת הדוא״ל</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>עריכה…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>מחיקה…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>לבדוק סיסמה שמורה</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>חזרה</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>למחוק את פרטי הכניסה האלה?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>הם יוסרו מהכספת במחשב הזה ולא יהיה אפשר לשחזר אותם.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>מחיקה</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>ביטול נעילה…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>כדי לפתוח אותה, יש לאמת את הזהות בטביעת אצבע או בסיסמת הכניסה.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>כדי לפתוח אותה, יש לאמת את הזהות בסיסמת הכניסה.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>המשך</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>תוכנית העזר שמאמתת אותך חסרה בהתקנה הזו, ולכן הכספת נשארת נעולה. כדי לתקן זאת, יש להתקין מחדש את Kestravond Password.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>לא ניתן היה לקרוא את ההגדרות שלך, ולכן נעשה שימוש בברירות המחדל וסמלי האתרים כבויים עד ש־Kestravond Password יופעל מחדש. הקובץ הפגום קיבל את השם %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>לא ניתן היה לקרוא את ההגדרות שלך, ולכן נעשה שימוש בברירות המחדל וסמלי האתרים כבויים עד ש־Kestravond Password יופעל מחדש. קובץ ההגדרות נשאר כפי שהיה.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>לא ניתן היה לקרוא את ההגדרה של סמלי האתרים, ולכן סמלי האתרים כבויים עד ש־Kestravond Password יופעל מחדש.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>צרור המפתחות נעול. יש לבטל את נעילתו ולנסות שוב. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>פריט הכספת חסר בצרור המפתחות. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>בינתיים תוכנה אחרת שינתה את הכספת בצרור המפתחות. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>אין שירות צרור מפתחות זמין. יש להפעיל אחד ולנסות שוב. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>צרור המפתחות לא הגיב בזמן. יש לנסות שוב בעוד רגע. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>צרור המפתחות לא הצליח לשמור כי הדיסק מלא. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>צרור המפתחות לא הצליח להשלים את הבקשה. יש לנסות שוב מאוחר יותר. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>צרור המפתחות דחה את הבקשה. לא בוצע שינוי.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password רוצה %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>להעתיק סיסמה שמורה</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>לערוך פרטי כניסה שמורים</translation>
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
            <translation>הגדרות</translation>
        </message>
        <message>
            <source>File</source>
            <translation>קובץ</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>הוספת פרטי כניסה</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ייבוא פרטי כניסה…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>ביטול פעולה</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ביצוע חוזר</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>גזירה</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>הדבקה</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>בחירת הכול</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>חלון</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>סגירה</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>לא ניתן לפתוח את בקשות האישור</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>אף דפדפן לא קיבל את %@. יש לבדוק את כתובת ה־URL של הממסר ואת דפדפן ברירת המחדל.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>לא ניתן לקרוא את הקובץ.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>הקובץ גדול מדי או מקונן לעומק רב מדי כדי לקרוא אותו, ולכן שום דבר לא יובא.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>שפה</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>סגירה</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>חיפוש שפות</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>שימוש בשפת המכשיר</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>אין שפות מתאימות</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>כספת הסיסמאות שלך</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>כאן שומרים את פרטי הכניסה לאתרים. פותחים את הכספת עם המכשיר כשצריך אותם.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>כל כניסה מאושרת על ידך</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>כשעוזר מבקש להתחבר, כדאי לבדוק את האתר, את החשבון ואת המשימה לפני שמחליטים.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>שמירת פרטי הכניסה הראשונים</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>פותחים את הכספת ובוחרים “הוספת פרטי כניסה”. אפשר להזין סיסמה או ליצור אחת בזמן השמירה.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>שמחים לראות אותך שוב</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>שלב %1$@ מתוך %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>המשך</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>פתיחת הכספת</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>פתיחת דלת הכספת</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>חזרה</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>דילוג על ההיכרות</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>השתקת השמע</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>הפעלת השמע</translation>
        </message>
    </context>
</TS>
