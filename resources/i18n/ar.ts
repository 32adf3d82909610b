<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>الخزنة مشغولة. أغلق أي نسخة أخرى من Password وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>الخزنة مقفلة.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>لم يتم التحقق من هويتك، لذا لم يُفتح شيء.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>لا توجد على هذا الكمبيوتر بصمة إصبع أو كلمة مرور تسجيل دخول للتحقق من هويتك، لذا تبقى الخزنة مقفلة.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>تعذّرت قراءة الخزنة المحفوظة. تُركت دون تغيير وتبقى الخزنة مقفلة.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>بيانات الدخول هذه لم تعد موجودة.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>أدخل الموقع أو التطبيق الخاص ببيانات الدخول هذه.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>أدخل كلمة مرور.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>أحد الحقول طويل جدًا.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>لا يمكن أن يحتوي الموقع واسم المستخدم وعنوان البريد الإلكتروني على فواصل أسطر.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>الملاحظات طويلة جدًا.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>تمت مزامنة بيانات دخول واحدة.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>تمت مزامنة بيانات دخول واحدة. أُبقي %lld على هذا الكمبيوتر فقط (اسم تطبيق أو بلا تفاصيل حساب).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>بيانات الدخول التي تمت مزامنتها: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>بيانات الدخول التي تمت مزامنتها: %1$lld. أُبقي %2$lld على هذا الكمبيوتر فقط (اسم تطبيق أو بلا تفاصيل حساب).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>تم قطع الاتصال. لا تزال بيانات الدخول المحلية والنسخة المشفّرة متاحة.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>نُسخ مفتاح الاسترداد لمدة 45 ثانية.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>هذا المجلد غير متاح. أعد توصيله في مدير الملفات أو اختر «تغيير المجلد».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>تعذّر إكمال المزامنة. تحقق من الاتصال أو المجلد وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>لا تزال بعض العناصر تحتاج إلى حماية مُحسّنة في حلقة المفاتيح. سيحاول Password مرة أخرى عند فتح القفل في المرة القادمة.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>تغيّرت خزنتك. زامن مرة أخرى لتضمين أحدث تعديلاتك.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>يوجد عنصرا بيانات دخول متزامنان بالمعرّف نفسه. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>هذه خزنة متزامنة مختلفة. تحقق من الحساب أو المجلد المحدد.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>أدخل مفتاح الاسترداد المكوّن من 44 حرفًا من جهازك الآخر، أو أنشئ مفتاحًا لخزنة جديدة.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>تحتوي هذه الخزنة على سجلات غير مقروءة أو مكررة. لم يُستورد شيء.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>تعذّر على هذا المفتاح فتح الخزنة المتزامنة. تحقق من مفتاح الاسترداد. تُركت النسخة المتزامنة في مكانها.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>تتجاوز هذه الخزنة حد المزامنة البالغ 4 ميغابايت.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>حدّث جهاز آخر الخزنة. انقر «زامن الآن» لدمج أحدث نسخة.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>الخزنة المتزامنة السابقة مفقودة. استعد الملف أو أعد الاتصال بالوجهة الصحيحة.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>يحتوي مجلد المزامنة على نسخ متعارضة من هذه الخزنة. احتفظ بالنسخة التي تريدها في مدير الملفات واحذف الأخرى قبل المزامنة مرة أخرى.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>لم ينزّل برنامج المزامنة خزنتك إلى هذا الكمبيوتر بعد. دعه ينزّل الملف، ثم جرّب «زامن الآن» مرة أخرى.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>لم يقبل الحساب رمز الجهاز هذا. احصل على رمز جديد من حساب Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>تعذّر على خدمة المزامنة إكمال الطلب. حاول مرة أخرى عندما يكون الخادم متاحًا.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>استغرق الفحص وقتًا طويلًا فأُوقف. لم تُعرف أي معلومة.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>تعذّر الوصول إلى Have I Been Pwned. لم تُعرف أي معلومة.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned مشغول الآن. لم تُعرف أي معلومة. حاول مرة أخرى بعد دقيقة.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>أرجع Have I Been Pwned خطأ. لم تُعرف أي معلومة.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>تعذّرت قراءة الرد، لذا لا توجد نتيجة.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>فتح قفل خزنة كلمات المرور</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>عرض كلمة مرور محفوظة</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>تغيير بيانات دخول محفوظة</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>حذف بيانات دخول محفوظة</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>استيراد بيانات الدخول إلى خزنتك</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>إدارة مزامنة كلمات المرور</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>مزامنة بيانات الدخول المحفوظة</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>استخدام المجلد</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>مجلد المزامنة</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>حساب Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>نُسخت كلمة المرور. ستُمسح من الحافظة بعد 60 ثانية.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>نُسخ اسم المستخدم.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>نُسخ عنوان البريد الإلكتروني.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>تعذّر النسخ. حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>لم ينجح ذلك. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>لم ينجح ذلك. لم يُحفظ شيء.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>حُفظت بيانات الدخول.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>حُدّثت بيانات الدخول.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>حُذفت بيانات الدخول.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>لم يُعثر على بيانات دخول في هذا الملف.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>بيانات الدخول المستوردة: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>بيانات الدخول المستوردة: %d. رموزها لمرة واحدة محفوظة لـ Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>تعذّر إجراء الفحص.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>أدخل عنوان المرحّل، مثل https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>هذا ليس عنوان ويب. جرّب https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>استخدم HTTPS. لا يُقبل HTTP العادي إلا لـ localhost على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>لا تضمّن أي اسم مستخدم أو كلمة مرور. يبقى تسجيل الدخول في المتصفح.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>استخدم العنوان وحده، دون مسار أو استعلام أو جزء.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>فتح Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>قفل الخزنة</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>فتح طلبات الموافقة</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>إنهاء Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>الخزنة غير مقفلة</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>الخزنة مقفلة</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>البحث في بيانات الدخول</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>نسخ كلمة المرور</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>استيراد بيانات الدخول…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>أين كلمات المرور لديك الآن؟</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>مثبّت</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>غير مثبّت</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>تطبيق آخر</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>استيراد مباشر</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>باستخدام ملف</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>يقرأ Kestravond® Password بيانات الدخول المحفوظة في %@ على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>قد تطلب منك حلقة المفاتيح فتح قفلها أولًا.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>افتح %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>اختر %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>احفظ الملف على سطح المكتب.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>عُد إلى هنا واختر ذلك الملف.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>صدّر كلمات المرور من التطبيق الآخر كملف CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>احذف الملف بعد ذلك. يمكن لأي شخص يفتحه قراءة كلمات المرور.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>استيراد من %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>اختيار ملف…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>لم يُعثر على بيانات دخول محفوظة في %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>لم يُمنح الإذن، لذا لم يُستورد شيء.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>تعذّرت قراءة بيانات الدخول المحفوظة في %@. استوردها باستخدام ملف بدلًا من ذلك.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>مزامنة كلمات المرور</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>المزامنة عبر</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>يمكن مزامنة بيانات دخول المواقع التي تتضمن اسم مستخدم أو عنوان بريد إلكتروني. تبقى بيانات الدخول الأخرى على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>إدارة الأجهزة في Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>رمز الجهاز من Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>اختر مجلد المزامنة نفسه على كل جهاز، مجلدًا يبقيه برنامج المزامنة محدّثًا. يحتفظ المجلد المحلي بالملف المشفّر على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>اختيار مجلد…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>مفتاح الاسترداد</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>استخدم المفتاح من جهازك الآخر، أو أنشئ مفتاحًا لأول مزامنة. احتفظ بنسخة منه. يبدأ الاتصال دمجًا جديدًا وقد يستعيد بيانات دخول حُذفت على جهاز آخر.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>إنشاء مفتاح استرداد</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>إخفاء المفتاح</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>إظهار المفتاح</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>نسخ المفتاح</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>إلغاء التغييرات</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>تغيير رمز الجهاز…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>تغيير المجلد…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>قطع الاتصال…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>زامن الآن</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>جارٍ المزامنة…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>بدء دمج جديد؟</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>بدء دمج جديد</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>يحتوي هذا الاتصال على خزنة مختلفة أو لم يتم التحقق منها. قد تُستعاد بيانات الدخول المحذوفة على أحد الجهازين من الجهاز الآخر.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>قطع اتصال هذا الكمبيوتر؟</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>قطع الاتصال</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>سيؤدي هذا إلى إزالة الاتصال المحفوظ ومفتاح الاسترداد من هذا الكمبيوتر. احتفظ بنسخة من المفتاح لإعادة الاتصال.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>تم النسخ</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>إخفاء كلمة المرور</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>إظهار كلمة المرور</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>القوة التقديرية</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>ضعيفة جدًا</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>ضعيفة</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>مقبولة</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>قوية</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>قوية جدًا</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>غير مقيّمة</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>فحص الاختراقات المعروفة</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>افحص كلمة المرور هذه في Have I Been Pwned. لا يغادر الكمبيوتر سوى أول خمسة أحرف من قيمة تجزئتها.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>جارٍ الفحص في Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>ظهرت كلمة المرور هذه مرة واحدة في اختراقات معروفة. اختر كلمة مرور جديدة وغيّرها أينما تستخدمها.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>عدد مرات ظهور كلمة المرور هذه في اختراقات معروفة: %lld. اختر كلمة مرور جديدة وغيّرها أينما تستخدمها.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>لا يوجد تطابق في الاختراقات المعروفة. قد تكون هناك حالات كشف أخرى.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>ستُقفل الخزنة قريبًا. تابع التحرير لإبقائها مفتوحة.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>متابعة التحرير</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>إضافة بيانات دخول</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>تحرير بيانات الدخول</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>الموقع</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>اسم المستخدم</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>عنوان البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>توليد كلمة مرور</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>خيارات إضافية</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>الأيقونة</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>اختيار صورة…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>إزالة الصورة</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>تعذّر استخدام تلك الصورة.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>تُقفل الخزنة بعد 5 دقائق من عدم النشاط. تضيع التعديلات غير المحفوظة.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>قفل</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>فاتح</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>داكن</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>المؤثرات الصوتية</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>عنوان URL للمرحّل</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>استخدام مرحّل محلي</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>مزامنة</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>لا توجد نتائج مطابقة</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>لا توجد تفاصيل حساب</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>اختر بيانات دخول</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>حدّد بيانات دخول من القائمة لعرضها أو نسخها.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>خزنتك فارغة</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>لا شيء لحراسته بعد. أضف بيانات دخول وامنح هذا الباب عملًا.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>كلمة المرور مخفية</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>رمز لمرة واحدة</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>محفوظ لـ Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>احصل على Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>نسخ اسم المستخدم</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>نسخ عنوان البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>تحرير…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>حذف…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>فحص كلمة مرور محفوظة</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>حذف بيانات الدخول هذه؟</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>ستُزال من خزنة هذا الكمبيوتر ولا يمكن استعادتها.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>فتح القفل…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>تحقق من هويتك ببصمة الإصبع أو بكلمة مرور تسجيل الدخول لفتحها.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>تحقق من هويتك بكلمة مرور تسجيل الدخول لفتحها.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>البرنامج المساعد الذي يتحقق من هويتك مفقود من هذا التثبيت، لذا تبقى الخزنة مقفلة. أعد تثبيت Kestravond Password لإصلاح ذلك.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>تعذّرت قراءة إعداداتك، لذا تُستخدم الإعدادات الافتراضية وأيقونات المواقع متوقفة حتى يُعاد تشغيل Kestravond Password. أُعيدت تسمية الملف التالف إلى %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>تعذّرت قراءة إعداداتك، لذا تُستخدم الإعدادات الافتراضية وأيقونات المواقع متوقفة حتى يُعاد تشغيل Kestravond Password. تُرك ملف الإعدادات كما هو.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>تعذّرت قراءة إعداد أيقونات المواقع، لذا أيقونات المواقع متوقفة حتى يُعاد تشغيل Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>حلقة المفاتيح مقفلة. افتح قفلها ثم حاول مرة أخرى. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>عنصر الخزنة غير موجود في حلقة المفاتيح. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>غيّر برنامج آخر الخزنة في حلقة المفاتيح في هذه الأثناء. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>لا تتوفر خدمة حلقة مفاتيح. شغّل واحدة وحاول مرة أخرى. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>لم تستجب حلقة المفاتيح في الوقت المحدد. حاول مرة أخرى بعد قليل. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>تعذّر على حلقة المفاتيح الحفظ لأن القرص ممتلئ. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>تعذّر على حلقة المفاتيح إتمام الطلب. حاول مرة أخرى لاحقًا. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>رفضت حلقة المفاتيح الطلب. لم يتغير شيء.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>يريد Kestravond Password %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>نسخ كلمة مرور محفوظة</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>تعديل بيانات دخول محفوظة</translation>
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
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ملف</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>إضافة بيانات دخول</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>استيراد بيانات الدخول…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>إعادة</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>نافذة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>تعذّر فتح طلبات الموافقة</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>لم يقبل أي متصفح %@. تحقق من عنوان URL للمرحّل ومن متصفحك الافتراضي.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>تعذّرت قراءة ذلك الملف.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>ذلك الملف كبير جدًا أو متداخل بعمق كبير بحيث تتعذّر قراءته، لذا لم يُستورد شيء.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>البحث عن لغة</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>استخدام لغة الجهاز</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>لا توجد لغات مطابقة</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>خزنة كلمات المرور</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>احفظ بيانات دخولك إلى المواقع هنا. افتح خزنتك بجهازك عندما تحتاج إليها.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>أنت توافق على كل تسجيل دخول</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>عندما يطلب مساعد تسجيل الدخول، راجع الموقع والحساب والمهمة قبل أن تقرر.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>احفظ أول بيانات دخول</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>افتح خزنتك واختر «إضافة بيانات دخول». يمكنك إدخال كلمة مرور أو توليد واحدة أثناء الحفظ.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>مرحبًا بعودتك</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>الخطوة %1$@ من %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>فتح الخزنة</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>فتح باب الخزنة</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>تخطي المقدمة</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>كتم الصوت</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>تشغيل الصوت</translation>
        </message>
    </context>
</TS>
