<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>تجوری مصروف ہے۔ Password کی کوئی دوسری کاپی بند کریں اور دوبارہ کوشش کریں۔</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>تجوری مقفل ہے۔</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>آپ کی تصدیق نہیں ہوئی، اس لیے کچھ نہیں کھولا گیا۔</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>اس کمپیوٹر پر آپ کی تصدیق کے لیے کوئی فنگر پرنٹ یا لاگ ان پاس ورڈ نہیں ہے، اس لیے تجوری مقفل رہے گی۔</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>محفوظ کردہ تجوری پڑھی نہیں جا سکی۔ اسے جوں کا توں چھوڑ دیا گیا ہے اور تجوری مقفل رہے گی۔</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>یہ لاگ ان اب موجود نہیں ہے۔</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>وہ ویب سائٹ یا ایپ درج کریں جس کے لیے یہ لاگ ان ہے۔</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>پاس ورڈ درج کریں۔</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>کوئی ایک فیلڈ بہت لمبی ہے۔</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>ویب سائٹ، صارف نام اور ای میل پتے میں لائن بریک نہیں ہو سکتے۔</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>نوٹس بہت لمبے ہیں۔</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>ایک لاگ ان سنک ہوا۔</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>ایک لاگ ان سنک ہوا۔ %lld صرف اس کمپیوٹر پر رکھے گئے (ایپ کا نام یا اکاؤنٹ کی تفصیلات نہیں)۔</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld لاگ انز سنک ہوئے۔</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld لاگ انز سنک ہوئے۔ %2$lld صرف اس کمپیوٹر پر رکھے گئے (ایپ کا نام یا اکاؤنٹ کی تفصیلات نہیں)۔</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>منقطع ہو گیا۔ آپ کے مقامی لاگ انز اور مرموز کاپی اب بھی دستیاب ہیں۔</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>بازیابی کلید 45 سیکنڈ کے لیے کاپی ہو گئی۔</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>یہ فولڈر دستیاب نہیں ہے۔ اسے فائل مینیجر میں دوبارہ جوڑیں یا “فولڈر تبدیل کریں” منتخب کریں۔</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>سنک مکمل نہیں ہو سکا۔ اپنا کنکشن یا فولڈر چیک کریں اور دوبارہ کوشش کریں۔</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>کچھ آئٹمز کو ابھی بھی کی رنگ کے بہتر تحفظ کی ضرورت ہے۔ اگلی بار غیر مقفل کرنے پر Password دوبارہ کوشش کرے گا۔</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>آپ کی تجوری تبدیل ہو گئی ہے۔ اپنی تازہ ترین ترامیم شامل کرنے کے لیے دوبارہ سنک کریں۔</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>دو سنک شدہ لاگ انز کی شناخت ایک جیسی ہے۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>یہ ایک مختلف سنک شدہ تجوری ہے۔ اکاؤنٹ یا منتخب فولڈر چیک کریں۔</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>اپنے دوسرے آلے سے 44 حروف والی بازیابی کلید درج کریں، یا نئی تجوری کے لیے کلید بنائیں۔</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>اس تجوری میں ناقابلِ مطالعہ یا دہرائے گئے ریکارڈ ہیں۔ کچھ درآمد نہیں ہوا۔</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>یہ کلید سنک شدہ تجوری نہیں کھول سکی۔ اپنی بازیابی کلید چیک کریں۔ سنک شدہ کاپی اپنی جگہ برقرار ہے۔</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>یہ تجوری 4 MB کی سنک حد سے زیادہ ہے۔</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>کسی دوسرے آلے نے تجوری اپ ڈیٹ کی ہے۔ تازہ ترین کاپی ضم کرنے کے لیے “ابھی سنک کریں” پر کلک کریں۔</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>پچھلی سنک شدہ تجوری موجود نہیں ہے۔ فائل بحال کریں یا درست مقام سے دوبارہ جڑیں۔</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>آپ کے سنک فولڈر میں اس تجوری کی متصادم کاپیاں ہیں۔ دوبارہ سنک کرنے سے پہلے فائل مینیجر میں اپنی مطلوبہ کاپی رکھیں اور دوسری ہٹا دیں۔</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>آپ کے سنک کلائنٹ نے ابھی تک آپ کی تجوری اس کمپیوٹر پر ڈاؤن لوڈ نہیں کی۔ فائل ڈاؤن لوڈ ہونے دیں، پھر دوبارہ “ابھی سنک کریں” آزمائیں۔</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>اکاؤنٹ نے یہ ڈیوائس ٹوکن قبول نہیں کیا۔ اپنے Kestravond اکاؤنٹ سے نیا ٹوکن حاصل کریں۔</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>سنک سروس درخواست مکمل نہیں کر سکی۔ سرور دستیاب ہونے پر دوبارہ کوشش کریں۔</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>جانچ میں بہت زیادہ وقت لگا اس لیے اسے روک دیا گیا۔ کچھ معلوم نہیں ہوا۔</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned تک رسائی نہیں ہو سکی۔ کچھ معلوم نہیں ہوا۔</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ابھی مصروف ہے۔ کچھ معلوم نہیں ہوا۔ ایک منٹ بعد دوبارہ کوشش کریں۔</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned نے خرابی لوٹائی۔ کچھ معلوم نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>جواب پڑھا نہیں جا سکا، اس لیے کوئی نتیجہ نہیں ہے۔</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>اپنی پاس ورڈ تجوری غیر مقفل کریں</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>محفوظ کردہ پاس ورڈ دکھائیں</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>محفوظ کردہ لاگ ان تبدیل کریں</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>محفوظ کردہ لاگ ان حذف کریں</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>اپنی تجوری میں لاگ انز درآمد کریں</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>پاس ورڈ سنک کا نظم کریں</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>اپنے محفوظ کردہ لاگ انز سنک کریں</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>فولڈر استعمال کریں</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>سنک فولڈر</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond اکاؤنٹ</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>پاس ورڈ کاپی ہو گیا۔ اسے 60 سیکنڈ میں کلپ بورڈ سے صاف کر دیا جائے گا۔</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>صارف نام کاپی ہو گیا۔</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>ای میل پتہ کاپی ہو گیا۔</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>کاپی نہیں ہو سکا۔ دوبارہ کوشش کریں۔</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>یہ کام نہیں ہوا۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>یہ کام نہیں ہوا۔ کچھ محفوظ نہیں ہوا۔</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>لاگ ان محفوظ ہو گیا۔</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>لاگ ان اپ ڈیٹ ہو گیا۔</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>لاگ ان حذف ہو گیا۔</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>اس فائل میں کوئی لاگ ان نہیں ملا۔</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>درآمد شدہ لاگ انز: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>درآمد شدہ لاگ انز: %d۔ ان کے یک وقتی کوڈ Kestravond® Authenticator کے لیے رکھے گئے ہیں۔</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>جانچ نہیں چلائی جا سکی۔</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>ریلے کا پتہ درج کریں، جیسے https://relay.example.com۔</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>یہ ویب پتہ نہیں ہے۔ https://relay.example.com آزمائیں۔</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS استعمال کریں۔ سادہ HTTP صرف اس کمپیوٹر پر localhost کے لیے قبول ہے۔</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>کوئی صارف نام یا پاس ورڈ شامل نہ کریں۔ سائن ان براؤزر میں ہی رہتا ہے۔</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>صرف پتہ استعمال کریں، پاتھ، کوئری یا فریگمنٹ کے بغیر۔</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password کھولیں…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>تجوری مقفل کریں</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>منظوری کی درخواستیں کھولیں</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password سے باہر نکلیں</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>تجوری غیر مقفل ہے</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>تجوری مقفل ہے</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>لاگ انز تلاش کریں</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>کاپی کریں</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>پاس ورڈ کاپی کریں</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>لاگ انز درآمد کریں…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>آپ کے پاس ورڈز اس وقت کہاں ہیں؟</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>انسٹال شدہ</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>انسٹال نہیں</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>دوسری ایپ</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>براہ راست درآمد کریں</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>فائل کے ذریعے</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password اس کمپیوٹر پر %@ میں محفوظ کردہ لاگ انز پڑھتا ہے۔</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>آپ کا کی رنگ پہلے آپ سے اسے غیر مقفل کرنے کو کہہ سکتا ہے۔</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ کھولیں۔</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ منتخب کریں۔</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>فائل کو اپنے ڈیسک ٹاپ پر محفوظ کریں۔</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>یہاں واپس آئیں اور وہ فائل منتخب کریں۔</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>دوسری ایپ سے اپنے پاس ورڈز CSV فائل کے طور پر برآمد کریں۔</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>کھولیں</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>بعد میں فائل حذف کر دیں۔ جو بھی اسے کھولے گا وہ آپ کے پاس ورڈز پڑھ سکتا ہے۔</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>منسوخ کریں</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ سے درآمد کریں</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>فائل منتخب کریں…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ میں کوئی محفوظ کردہ لاگ ان نہیں ملا۔</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>اجازت نہیں دی گئی، اس لیے کچھ درآمد نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ میں محفوظ کردہ لاگ انز پڑھے نہیں جا سکے۔ اس کے بجائے فائل کے ذریعے درآمد کریں۔</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>پاس ورڈز سنک کریں</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>ہو گیا</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>سنک کا ذریعہ</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>صارف نام یا ای میل پتے والے ویب سائٹ لاگ انز سنک ہو سکتے ہیں۔ دیگر لاگ انز اسی کمپیوٹر پر رہتے ہیں۔</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen میں آلات کا نظم کریں</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen سے ڈیوائس ٹوکن</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>ہر آلے پر وہی سنک فولڈر منتخب کریں، جسے آپ کا سنک کلائنٹ ہم آہنگ رکھتا ہو۔ مقامی فولڈر مرموز فائل کو اسی کمپیوٹر پر رکھتا ہے۔</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>فولڈر منتخب کریں…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>بازیابی کلید</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>اپنے دوسرے آلے کی کلید استعمال کریں، یا پہلی سنک کے لیے کلید بنائیں۔ اس کی ایک کاپی رکھیں۔ جڑنے سے نیا انضمام شروع ہوتا ہے اور کسی دوسرے آلے پر حذف کیے گئے لاگ انز بحال ہو سکتے ہیں۔</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>بازیابی کلید بنائیں</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>کلید چھپائیں</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>کلید دکھائیں</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>کلید کاپی کریں</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>تبدیلیاں منسوخ کریں</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>ڈیوائس ٹوکن تبدیل کریں…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>فولڈر تبدیل کریں…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>منقطع کریں…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>ابھی سنک کریں</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>سنک ہو رہا ہے…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>نیا انضمام شروع کریں؟</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>نیا انضمام شروع کریں</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>اس کنکشن میں ایک مختلف یا غیر تصدیق شدہ تجوری ہے۔ ایک آلے پر حذف کیے گئے لاگ انز دوسرے سے بحال ہو سکتے ہیں۔</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>یہ کمپیوٹر منقطع کریں؟</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>منقطع کریں</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>اس سے محفوظ کردہ کنکشن اور بازیابی کلید اس کمپیوٹر سے ہٹ جائیں گے۔ دوبارہ جڑنے کے لیے کلید کی ایک کاپی رکھیں۔</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>کاپی ہو گیا</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>پاس ورڈ چھپائیں</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>پاس ورڈ دکھائیں</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>تخمینی مضبوطی</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>بہت کمزور</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>کمزور</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>مناسب</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>مضبوط</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>بہت مضبوط</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>غیر درجہ بند</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>معلوم ڈیٹا لیکس چیک کریں</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>اس پاس ورڈ کو Have I Been Pwned پر چیک کریں۔ اس کے ہیش کے صرف پہلے پانچ حروف آپ کے کمپیوٹر سے باہر جاتے ہیں۔</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned سے چیک ہو رہا ہے…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>یہ پاس ورڈ معلوم ڈیٹا لیکس میں ایک بار سامنے آیا ہے۔ نیا پاس ورڈ چنیں اور اسے ہر اس جگہ تبدیل کریں جہاں آپ اسے استعمال کرتے ہیں۔</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>یہ پاس ورڈ معلوم ڈیٹا لیکس میں %lld بار سامنے آیا ہے۔ نیا پاس ورڈ چنیں اور اسے ہر اس جگہ تبدیل کریں جہاں آپ اسے استعمال کرتے ہیں۔</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>معلوم ڈیٹا لیکس میں کوئی مماثلت نہیں۔ دیگر طریقوں سے افشا ہونا اب بھی ممکن ہے۔</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>تجوری جلد مقفل ہو جائے گی۔ اسے کھلا رکھنے کے لیے ترمیم جاری رکھیں۔</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ترمیم جاری رکھیں</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>لاگ ان شامل کریں</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>لاگ ان میں ترمیم کریں</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>ویب سائٹ</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>صارف نام</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>ای میل پتہ</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>پاس ورڈ</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>پاس ورڈ بنائیں</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>مزید اختیارات</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>نام</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>آئیکن</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>نوٹس</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>تصویر منتخب کریں…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>تصویر ہٹائیں</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>وہ تصویر استعمال نہیں ہو سکی۔</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>5 منٹ تک غیر فعال رہنے کے بعد تجوری مقفل ہو جاتی ہے۔ غیر محفوظ ترامیم ضائع ہو جاتی ہیں۔</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>محفوظ کریں</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>مقفل کریں</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>ترتیبات</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>ظاہری شکل</translation>
        </message>
        <message>
            <source>System</source>
            <translation>سسٹم</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>روشن</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>تاریک</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>صوتی اثرات</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>ریلے URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>مقامی ریلے استعمال کریں</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>تلاش کریں</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>تلاش صاف کریں</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>سنک</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>کوئی مماثلت نہیں</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>اکاؤنٹ کی تفصیلات نہیں</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>ایک لاگ ان منتخب کریں</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>دیکھنے یا کاپی کرنے کے لیے فہرست سے ایک لاگ ان منتخب کریں۔</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>آپ کی تجوری خالی ہے</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>ابھی حفاظت کے لیے کچھ نہیں۔ ایک لاگ ان شامل کریں اور اس دروازے کو کوئی کام دیں۔</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>پاس ورڈ پوشیدہ ہے</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>یک وقتی کوڈ</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator کے لیے رکھا گیا۔</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator حاصل کریں</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>صارف نام کاپی کریں</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>ای میل پتہ کاپی کریں</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ترمیم کریں…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>حذف کریں…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>محفوظ کردہ پاس ورڈ چیک کریں</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>واپس</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>یہ لاگ ان حذف کریں؟</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>اسے اس کمپیوٹر کی تجوری سے ہٹا دیا جائے گا اور واپس نہیں لایا جا سکے گا۔</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف کریں</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>غیر مقفل کریں…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>اسے کھولنے کے لیے اپنے فنگر پرنٹ یا لاگ ان پاس ورڈ سے تصدیق کریں۔</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>اسے کھولنے کے لیے اپنے لاگ ان پاس ورڈ سے تصدیق کریں۔</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>جاری رکھیں</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>آپ کی تصدیق کرنے والا معاون پروگرام اس انسٹالیشن میں موجود نہیں، اس لیے والٹ مقفل رہے گا۔ اسے ٹھیک کرنے کے لیے Kestravond Password دوبارہ انسٹال کریں۔</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>آپ کی ترتیبات پڑھی نہیں جا سکیں، اس لیے طے شدہ ترتیبات استعمال ہو رہی ہیں اور Kestravond Password کے دوبارہ شروع ہونے تک ویب سائٹ آئیکن بند رہیں گے۔ خراب فائل کا نام بدل کر %@ کر دیا گیا ہے۔</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>آپ کی ترتیبات پڑھی نہیں جا سکیں، اس لیے طے شدہ ترتیبات استعمال ہو رہی ہیں اور Kestravond Password کے دوبارہ شروع ہونے تک ویب سائٹ آئیکن بند رہیں گے۔ ترتیبات کی فائل جوں کی توں چھوڑ دی گئی ہے۔</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>ویب سائٹ آئیکن کی ترتیب پڑھی نہیں جا سکی، اس لیے Kestravond Password کے دوبارہ شروع ہونے تک ویب سائٹ آئیکن بند رہیں گے۔</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>کی رنگ مقفل ہے۔ اسے کھول کر دوبارہ کوشش کریں۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>کی رنگ میں تجوری کا آئٹم موجود نہیں۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>اس دوران کسی دوسرے پروگرام نے کی رنگ میں تجوری بدل دی۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>کوئی کی رنگ سروس دستیاب نہیں۔ ایک شروع کر کے دوبارہ کوشش کریں۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>کی رنگ نے وقت پر جواب نہیں دیا۔ تھوڑی دیر بعد دوبارہ کوشش کریں۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ڈسک بھری ہونے کی وجہ سے کی رنگ محفوظ نہیں کر سکا۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>کی رنگ درخواست مکمل نہیں کر سکا۔ بعد میں دوبارہ کوشش کریں۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>کی رنگ نے درخواست مسترد کر دی۔ کچھ تبدیل نہیں ہوا۔</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password اجازت مانگ رہا ہے: %@۔</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>محفوظ کردہ پاس ورڈ کاپی کریں</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>محفوظ کردہ لاگ ان میں ترمیم کریں</translation>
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
            <translation>ترتیبات</translation>
        </message>
        <message>
            <source>File</source>
            <translation>فائل</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>لاگ ان شامل کریں</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>لاگ انز درآمد کریں…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ترمیم</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>کالعدم کریں</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>دوبارہ کریں</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>کاٹیں</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>چسپاں کریں</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>سبھی منتخب کریں</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ونڈو</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بند کریں</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>منظوری کی درخواستیں نہیں کھل سکیں</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>کسی براؤزر نے %@ قبول نہیں کیا۔ ریلے URL اور اپنا ڈیفالٹ براؤزر چیک کریں۔</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>وہ فائل پڑھی نہیں جا سکی۔</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>وہ فائل پڑھنے کے لیے بہت بڑی ہے یا بہت گہرائی تک نیسٹ کی گئی ہے، اس لیے کچھ درآمد نہیں ہوا۔</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>زبان</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بند کریں</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>زبانیں تلاش کریں</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>آلے کی زبان استعمال کریں</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>کوئی مماثل زبان نہیں</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>آپ کی پاس ورڈ تجوری</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>اپنے ویب سائٹ لاگ انز یہاں محفوظ کریں۔ جب ضرورت ہو تو اپنے آلے سے اپنی تجوری کھولیں۔</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>ہر سائن ان کی منظوری آپ دیتے ہیں</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>جب کوئی اسسٹنٹ سائن ان کرنے کی درخواست کرے تو فیصلہ کرنے سے پہلے ویب سائٹ، اکاؤنٹ اور کام کا جائزہ لیں۔</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>اپنا پہلا لاگ ان محفوظ کریں</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>اپنی تجوری کھولیں اور “لاگ ان شامل کریں” منتخب کریں۔ محفوظ کرتے وقت آپ پاس ورڈ درج کر سکتے ہیں یا بنا سکتے ہیں۔</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>دوبارہ خوش آمدید</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>%2$@ میں سے مرحلہ %1$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>جاری رکھیں</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>تجوری کھولیں</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>تجوری کا دروازہ کھولیں</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>واپس</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>تعارف چھوڑیں</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>آواز بند کریں</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>آواز فعال کریں</translation>
        </message>
    </context>
</TS>
