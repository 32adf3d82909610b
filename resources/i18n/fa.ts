<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>گاوصندوق مشغول است. نسخه‌های دیگر Password را ببندید و دوباره تلاش کنید.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>گاوصندوق قفل است.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>هویت شما تأیید نشد، پس چیزی باز نشد.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>این رایانه اثر انگشت یا گذرواژهٔ ورود برای تأیید هویت شما ندارد، پس گاوصندوق قفل می‌ماند.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>گاوصندوق ذخیره‌شده خوانده نشد. دست‌نخورده باقی ماند و گاوصندوق قفل می‌ماند.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>این اطلاعات ورود دیگر وجود ندارد.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>وب‌سایت یا برنامه‌ای را که این اطلاعات ورود برای آن است وارد کنید.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>یک گذرواژه وارد کنید.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>یکی از فیلدها بیش از حد طولانی است.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>وب‌سایت، نام کاربری و نشانی ایمیل نمی‌توانند شکست خط داشته باشند.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>یادداشت‌ها بیش از حد طولانی است.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>یک مورد اطلاعات ورود همگام‌سازی شد.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>یک مورد اطلاعات ورود همگام‌سازی شد. %lld مورد فقط روی این رایانه نگه داشته شد (نام برنامه یا بدون جزئیات حساب).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld مورد اطلاعات ورود همگام‌سازی شد.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld مورد اطلاعات ورود همگام‌سازی شد. %2$lld مورد فقط روی این رایانه نگه داشته شد (نام برنامه یا بدون جزئیات حساب).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>اتصال قطع شد. اطلاعات ورود محلی و نسخهٔ رمزگذاری‌شده همچنان در دسترس است.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>کلید بازیابی برای 45 ثانیه کپی شد.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>این پوشه در دسترس نیست. آن را در مدیر فایل دوباره وصل کنید یا «تغییر پوشه» را انتخاب کنید.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>همگام‌سازی کامل نشد. اتصال یا پوشه را بررسی کنید و دوباره تلاش کنید.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>برخی موارد هنوز به محافظت ارتقایافتهٔ دسته‌کلید نیاز دارند. Password دفعهٔ بعد که قفل را باز کنید دوباره تلاش می‌کند.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>گاوصندوق شما تغییر کرد. برای گنجاندن آخرین ویرایش‌ها دوباره همگام‌سازی کنید.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>دو مورد اطلاعات ورود همگام‌شده شناسهٔ یکسانی دارند. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>این یک گاوصندوق همگام‌شدهٔ دیگر است. حساب یا پوشهٔ انتخاب‌شده را بررسی کنید.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>کلید بازیابی 44 نویسه‌ای را از دستگاه دیگرتان وارد کنید، یا برای گاوصندوقی جدید کلید بسازید.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>این گاوصندوق رکوردهای ناخوانا یا تکراری دارد. چیزی درون‌ریزی نشد.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>این کلید گاوصندوق همگام‌شده را باز نکرد. کلید بازیابی را بررسی کنید. نسخهٔ همگام‌شده دست‌نخورده ماند.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>این گاوصندوق از محدودیت 4 مگابایتی همگام‌سازی بزرگ‌تر است.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>دستگاه دیگری گاوصندوق را به‌روز کرد. برای ادغام آخرین نسخه روی «همگام‌سازی اکنون» کلیک کنید.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>گاوصندوق همگام‌شدهٔ قبلی پیدا نمی‌شود. فایل را بازیابی کنید یا دوباره به مقصد درست وصل شوید.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>پوشهٔ همگام‌سازی نسخه‌های متناقضی از این گاوصندوق دارد. پیش از همگام‌سازی دوباره، نسخهٔ دلخواه را در مدیر فایل نگه دارید و دیگری را حذف کنید.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>برنامهٔ همگام‌سازی هنوز گاوصندوق شما را روی این رایانه بارگیری نکرده است. بگذارید فایل بارگیری شود، سپس دوباره «همگام‌سازی اکنون» را امتحان کنید.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>حساب این توکن دستگاه را نپذیرفت. یک توکن جدید از حساب Kestravond خود بگیرید.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>سرویس همگام‌سازی نتوانست درخواست را کامل کند. وقتی کارساز در دسترس بود دوباره تلاش کنید.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>بررسی بیش از حد طول کشید و متوقف شد. چیزی مشخص نشد.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>دسترسی به Have I Been Pwned ممکن نشد. چیزی مشخص نشد.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned اکنون مشغول است. چیزی مشخص نشد. یک دقیقهٔ دیگر دوباره تلاش کنید.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned خطا برگرداند. چیزی مشخص نشد.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>پاسخ خوانده نشد، پس نتیجه‌ای در کار نیست.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>باز کردن قفل گاوصندوق گذرواژه‌ها</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>نمایش یک گذرواژهٔ ذخیره‌شده</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>تغییر اطلاعات ورود ذخیره‌شده</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>حذف اطلاعات ورود ذخیره‌شده</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>درون‌ریزی اطلاعات ورود به گاوصندوق</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>مدیریت همگام‌سازی گذرواژه‌ها</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>همگام‌سازی اطلاعات ورود ذخیره‌شده</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>استفاده از پوشه</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>پوشهٔ همگام‌سازی</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>حساب Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>گذرواژه کپی شد. پس از 60 ثانیه از بریده‌دان پاک می‌شود.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>نام کاربری کپی شد.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>نشانی ایمیل کپی شد.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>کپی نشد. دوباره تلاش کنید.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>انجام نشد. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>انجام نشد. چیزی ذخیره نشد.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>اطلاعات ورود ذخیره شد.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>اطلاعات ورود به‌روز شد.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>اطلاعات ورود حذف شد.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>هیچ اطلاعات ورودی در این فایل پیدا نشد.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>اطلاعات ورود درون‌ریزی‌شده: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>اطلاعات ورود درون‌ریزی‌شده: %d. کدهای یک‌بار‌مصرف آن‌ها برای Kestravond® Authenticator نگه داشته شد.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>بررسی اجرا نشد.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>نشانی رله را وارد کنید، مانند https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>این نشانی وب نیست. https://relay.example.com را امتحان کنید.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>از HTTPS استفاده کنید. HTTP ساده فقط برای localhost روی این رایانه پذیرفته می‌شود.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>نام کاربری یا گذرواژه را وارد نکنید. ورود در مرورگر انجام می‌شود.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>فقط خود نشانی را، بدون مسیر، پرس‌وجو یا بخش، وارد کنید.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>باز کردن Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>قفل کردن گاوصندوق</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>باز کردن درخواست‌های تأیید</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>خروج از Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>قفل گاوصندوق باز است</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>گاوصندوق قفل است</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>جستجوی اطلاعات ورود</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>کپی</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>کپی گذرواژه</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>درون‌ریزی اطلاعات ورود…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>گذرواژه‌های شما الان کجاست؟</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>نصب‌شده</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>نصب‌نشده</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>برنامهٔ دیگر</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>درون‌ریزی مستقیم</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>با فایل</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password اطلاعات ورود ذخیره‌شده در %@ را روی این رایانه می‌خواند.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>ممکن است دسته‌کلید ابتدا بخواهد قفلش را باز کنید.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ را باز کنید.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ را انتخاب کنید.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>فایل را روی میزکار ذخیره کنید.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>به اینجا برگردید و آن فایل را انتخاب کنید.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>گذرواژه‌هایتان را از برنامهٔ دیگر به‌صورت فایل CSV برون‌ریزی کنید.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>باز کردن</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>پس از آن فایل را حذف کنید. هر کسی که آن را باز کند می‌تواند گذرواژه‌هایتان را بخواند.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>لغو</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>درون‌ریزی از %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>انتخاب فایل…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>هیچ اطلاعات ورود ذخیره‌شده‌ای در %@ پیدا نشد.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>اجازه داده نشد، پس چیزی درون‌ریزی نشد.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>اطلاعات ورود ذخیره‌شده در %@ خوانده نشد. به‌جای آن با فایل درون‌ریزی کنید.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>همگام‌سازی گذرواژه‌ها</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>انجام شد</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>همگام‌سازی با</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>اطلاعات ورود وب‌سایت‌ها که نام کاربری یا نشانی ایمیل دارند همگام‌سازی می‌شوند. بقیه روی این رایانه می‌مانند.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>مدیریت دستگاه‌ها در Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>توکن دستگاه از Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>در هر دستگاه همان پوشهٔ همگام‌سازی را انتخاب کنید، پوشه‌ای که برنامهٔ همگام‌سازی به‌روز نگهش می‌دارد. پوشهٔ محلی فایل رمزگذاری‌شده را روی این رایانه نگه می‌دارد.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>انتخاب پوشه…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>کلید بازیابی</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>از کلید دستگاه دیگرتان استفاده کنید، یا برای نخستین همگام‌سازی کلید بسازید. یک نسخه از آن نگه دارید. اتصال، ادغامی تازه را آغاز می‌کند و ممکن است اطلاعات ورودی را که در دستگاه دیگری حذف شده برگرداند.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>ساخت کلید بازیابی</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>پنهان کردن کلید</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>نمایش کلید</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>کپی کلید</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>لغو تغییرات</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>تغییر توکن دستگاه…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>تغییر پوشه…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>قطع اتصال…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>همگام‌سازی اکنون</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>در حال همگام‌سازی…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>ادغام تازه آغاز شود؟</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>آغاز ادغام تازه</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>این اتصال گاوصندوقی متفاوت یا تأییدنشده دارد. اطلاعات ورودی که در یک دستگاه حذف شده ممکن است از دستگاه دیگر برگردد.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>اتصال این رایانه قطع شود؟</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>قطع اتصال</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>این کار اتصال ذخیره‌شده و کلید بازیابی را از این رایانه حذف می‌کند. برای اتصال دوباره، نسخه‌ای از کلید نگه دارید.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>کپی شد</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>پنهان کردن گذرواژه</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>نمایش گذرواژه</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>قدرت تخمینی</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>بسیار ضعیف</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>ضعیف</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>قوی</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>بسیار قوی</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>ارزیابی‌نشده</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>بررسی نشت‌های شناخته‌شده</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>این گذرواژه را در Have I Been Pwned بررسی کنید. فقط پنج نویسهٔ نخست درهم‌سازی آن از رایانهٔ شما خارج می‌شود.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>در حال بررسی با Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>این گذرواژه یک بار در نشت‌های شناخته‌شده دیده شده است. گذرواژهٔ جدیدی انتخاب کنید و آن را هر جا که استفاده می‌کنید تغییر دهید.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>این گذرواژه %lld بار در نشت‌های شناخته‌شده دیده شده است. گذرواژهٔ جدیدی انتخاب کنید و آن را هر جا که استفاده می‌کنید تغییر دهید.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>در نشت‌های شناخته‌شده موردی پیدا نشد. افشای آن به راه‌های دیگر همچنان ممکن است.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>گاوصندوق به‌زودی قفل می‌شود. برای باز ماندن آن، ویرایش را ادامه دهید.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>ادامهٔ ویرایش</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>افزودن اطلاعات ورود</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>ویرایش اطلاعات ورود</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>وب‌سایت</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>نام کاربری</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>نشانی ایمیل</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>گذرواژه</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>ساخت گذرواژه</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>گزینه‌های بیشتر</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>نام</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>نماد</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>یادداشت‌ها</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>انتخاب تصویر…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>حذف تصویر</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>از آن تصویر نمی‌توان استفاده کرد.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>گاوصندوق پس از 5 دقیقه بی‌فعالیتی قفل می‌شود. ویرایش‌های ذخیره‌نشده از بین می‌روند.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>ذخیره</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>قفل</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>تنظیمات</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>ظاهر</translation>
        </message>
        <message>
            <source>System</source>
            <translation>سیستم</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>روشن</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>تیره</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>جلوه‌های صوتی</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>نشانی URL رله</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>استفاده از رلهٔ محلی</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>جستجو</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>پاک کردن جستجو</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>همگام‌سازی</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>موردی پیدا نشد</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>بدون جزئیات حساب</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>انتخاب اطلاعات ورود</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>برای دیدن یا کپی کردن، اطلاعات ورودی را از فهرست انتخاب کنید.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>گاوصندوق شما خالی است</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>هنوز چیزی برای نگهبانی نیست. اطلاعات ورودی بیفزایید و به این در کاری بدهید.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>گذرواژه پنهان است</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>کد یک‌بار‌مصرف</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>برای Kestravond® Authenticator نگه داشته شد.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>دریافت Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>کپی نام کاربری</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>کپی نشانی ایمیل</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>ویرایش…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>حذف…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>بررسی یک گذرواژهٔ ذخیره‌شده</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>بازگشت</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>این اطلاعات ورود حذف شود؟</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>از گاوصندوق این رایانه حذف می‌شود و قابل بازگرداندن نیست.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>باز کردن قفل…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>برای باز کردن آن، با اثر انگشت یا گذرواژهٔ ورود هویت خود را تأیید کنید.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>برای باز کردن آن، با گذرواژهٔ ورود هویت خود را تأیید کنید.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ادامه</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>برنامهٔ کمکی‌ای که هویت شما را تأیید می‌کند در این نصب وجود ندارد، بنابراین گاوصندوق قفل می‌ماند. برای رفع آن Kestravond Password را دوباره نصب کنید.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>تنظیمات شما خوانده نشد، بنابراین تنظیمات پیش‌فرض به کار می‌رود و نمادهای وب‌سایت تا اجرای دوبارهٔ Kestravond Password خاموش است. نام فایل آسیب‌دیده به %@ تغییر کرد.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>تنظیمات شما خوانده نشد، بنابراین تنظیمات پیش‌فرض به کار می‌رود و نمادهای وب‌سایت تا اجرای دوبارهٔ Kestravond Password خاموش است. فایل تنظیمات دست‌نخورده ماند.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>تنظیم نمادهای وب‌سایت خوانده نشد، بنابراین نمادهای وب‌سایت تا اجرای دوبارهٔ Kestravond Password خاموش است.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>دسته‌کلید قفل است. قفل آن را باز کنید و دوباره امتحان کنید. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>مورد گاوصندوق در دسته‌کلید وجود ندارد. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>در این میان برنامهٔ دیگری گاوصندوق را در دسته‌کلید تغییر داد. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>هیچ سرویس دسته‌کلیدی در دسترس نیست. یکی را راه‌اندازی کنید و دوباره امتحان کنید. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>دسته‌کلید به‌موقع پاسخ نداد. کمی بعد دوباره امتحان کنید. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>دسته‌کلید نتوانست ذخیره کند، چون دیسک پر است. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>دسته‌کلید نتوانست درخواست را کامل کند. بعداً دوباره امتحان کنید. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>دسته‌کلید درخواست را رد کرد. چیزی تغییر نکرد.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password اجازه می‌خواهد: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>کپی یک گذرواژهٔ ذخیره‌شده</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>ویرایش اطلاعات ورود ذخیره‌شده</translation>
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
            <translation>تنظیمات</translation>
        </message>
        <message>
            <source>File</source>
            <translation>فایل</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>افزودن اطلاعات ورود</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>درون‌ریزی اطلاعات ورود…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>ویرایش</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>واگرد</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>ازنو</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>برش</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>چسباندن</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>گزینش همه</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>پنجره</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بستن</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>درخواست‌های تأیید باز نشد</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>هیچ مرورگری %@ را نپذیرفت. نشانی URL رله و مرورگر پیش‌فرض خود را بررسی کنید.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>آن فایل خوانده نشد.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>آن فایل برای خواندن بیش از حد بزرگ است یا بیش از حد تودرتو است، پس چیزی درون‌ریزی نشد.</translation>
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
            <translation>بستن</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>جستجوی زبان‌ها</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>استفاده از زبان دستگاه</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>زبان مطابقی پیدا نشد</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>گاوصندوق گذرواژهٔ شما</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>اطلاعات ورود وب‌سایت‌هایتان را اینجا ذخیره کنید. هر وقت لازمشان داشتید، گاوصندوق را با دستگاهتان باز کنید.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>هر ورود را خودتان تأیید می‌کنید</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>وقتی دستیاری درخواست ورود می‌کند، پیش از تصمیم‌گیری وب‌سایت، حساب و کار را بررسی کنید.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>نخستین اطلاعات ورود را ذخیره کنید</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>گاوصندوق را باز کنید و «افزودن اطلاعات ورود» را انتخاب کنید. هنگام ذخیره می‌توانید گذرواژه را وارد کنید یا بسازید.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>خوش برگشتید</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>مرحلهٔ %1$@ از %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ادامه</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>باز کردن گاوصندوق</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>باز کردن در گاوصندوق</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>بازگشت</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>رد شدن از معرفی</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>بی‌صدا کردن</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>فعال کردن صدا</translation>
        </message>
    </context>
</TS>
