<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Сховище зайняте. Закрийте інші копії Password і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Сховище заблоковане.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Особу не підтверджено, тому нічого не відкрито.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>На цьому комп’ютері немає відбитка пальця чи пароля для входу, щоб підтвердити вашу особу, тому сховище залишається заблокованим.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Не вдалося прочитати збережене сховище. Його не змінено, і воно залишається заблокованим.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Цього запису більше немає.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Вкажіть сайт або застосунок для цього запису.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Введіть пароль.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Одне з полів задовге.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Сайт, ім’я користувача й адреса ел. пошти не можуть містити розривів рядка.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Нотатки задовгі.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Синхронізовано 1 запис.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Синхронізовано 1 запис. Лише на цьому комп’ютері залишено: %lld (назва застосунку або немає даних акаунта).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Синхронізовано записів: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Синхронізовано записів: %1$lld. Лише на цьому комп’ютері залишено: %2$lld (назва застосунку або немає даних акаунта).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Від’єднано. Ваші локальні записи й зашифрована копія й надалі доступні.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Ключ відновлення скопійовано на 45 секунд.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Ця папка недоступна. Під’єднайте її знову у файловому менеджері або виберіть «Змінити папку».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Не вдалося завершити синхронізацію. Перевірте з’єднання або папку і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Деяким елементам досі потрібен посилений захист в’язки ключів. Password спробує ще раз під час наступного розблокування.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Сховище змінилося. Синхронізуйте знову, щоб урахувати останні зміни.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Два синхронізовані записи мають однаковий ідентифікатор. Нічого не змінено.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Це інше синхронізоване сховище. Перевірте акаунт або вибрану папку.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Введіть 44-символьний ключ відновлення з іншого пристрою або створіть ключ для нового сховища.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Сховище містить нечитабельні або повторювані записи. Нічого не імпортовано.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Цей ключ не відкриває синхронізоване сховище. Перевірте ключ відновлення. Синхронізовану копію не змінено.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Сховище перевищує ліміт синхронізації 4 МБ.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Інший пристрій оновив сховище. Натисніть «Синхронізувати», щоб об’єднати найновішу копію.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Попереднє синхронізоване сховище відсутнє. Відновіть файл або під’єднайтеся до правильного місця.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>У папці синхронізації є конфліктні копії цього сховища. Залиште потрібну копію у файловому менеджері й видаліть іншу, перш ніж синхронізувати знову.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Клієнт синхронізації ще не завантажив сховище на цей комп’ютер. Дочекайтеся завантаження файлу й знову натисніть «Синхронізувати».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Акаунт не прийняв цей токен пристрою. Отримайте новий токен в акаунті Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Служба синхронізації не змогла виконати запит. Спробуйте ще раз, коли сервер буде доступний.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Перевірка тривала надто довго й була зупинена. Нічого не з’ясовано.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Не вдалося зв’язатися з Have I Been Pwned. Нічого не з’ясовано.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned зараз перевантажений. Нічого не з’ясовано. Спробуйте ще раз за хвилину.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned повернув помилку. Нічого не з’ясовано.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Не вдалося прочитати відповідь, тому результату немає.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>розблокувати сховище паролів</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>показати збережений пароль</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>змінити збережений запис</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>видалити збережений запис</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>імпортувати записи до сховища</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>керувати синхронізацією паролів</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>синхронізувати збережені записи</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Використати папку</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Папка синхронізації</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Акаунт Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Пароль скопійовано. Його буде видалено з буфера обміну через 60 секунд.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Ім’я користувача скопійовано.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Адресу ел. пошти скопійовано.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Не вдалося скопіювати. Спробуйте ще раз.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Не вийшло. Нічого не змінено.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Не вийшло. Нічого не збережено.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Запис збережено.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Запис оновлено.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Запис видалено.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>У цьому файлі не знайдено записів.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Імпортовано записів: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Імпортовано записів: %d. Їхні одноразові коди збережено для Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Не вдалося виконати перевірку.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Введіть адресу ретранслятора, наприклад https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Це не вебадреса. Спробуйте https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Використовуйте HTTPS. Звичайний HTTP дозволено лише для localhost на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Не вказуйте в адресі ім’я користувача чи пароль. Вхід виконується в браузері.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Вкажіть лише адресу, без шляху, запиту й фрагмента.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Відкрити Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Заблокувати сховище</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Відкрити запити на схвалення</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Вийти з Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Сховище розблоковано</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Сховище заблоковано</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Пошук записів</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копіювати</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Копіювати пароль</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Імпорт записів…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Де зараз зберігаються ваші паролі?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Встановлено</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Не встановлено</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Інший застосунок</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Імпорт напряму</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>З файлу</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password прочитає записи, збережені в %@ на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Можливо, спершу доведеться розблокувати в’язку ключів.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Відкрийте %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Виберіть %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Збережіть файл на робочий стіл.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Поверніться сюди й виберіть цей файл.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Експортуйте паролі з іншого застосунку у файл CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Відкрити</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Потім видаліть файл: будь-хто, хто його відкриє, зможе прочитати ваші паролі.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Імпорт із %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Вибрати файл…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>У %@ не знайдено збережених записів.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Дозвіл не надано, тому нічого не імпортовано.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Не вдалося прочитати записи, збережені в %@. Імпортуйте їх із файлу.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Синхронізація паролів</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Спосіб синхронізації</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Синхронізуються записи сайтів з іменем користувача або адресою ел. пошти. Інші записи залишаються на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Керування пристроями в Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Токен пристрою з Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Виберіть ту саму папку синхронізації на кожному пристрої — таку, яку клієнт синхронізації підтримує в актуальному стані. Локальна папка зберігає зашифрований файл на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Вибрати папку…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Ключ відновлення</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Використайте ключ з іншого пристрою або створіть ключ для першої синхронізації. Збережіть копію. Під’єднання запускає нове об’єднання і може відновити записи, видалені на іншому пристрої.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Створити ключ відновлення</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Сховати ключ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Показати ключ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Копіювати ключ</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Скасувати зміни</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Змінити токен пристрою…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Змінити папку…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Від’єднати…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Синхронізувати</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Синхронізація…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Почати нове об’єднання?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Почати об’єднання</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Це з’єднання має інше або неперевірене сховище. Записи, видалені на одному пристрої, можуть бути відновлені з іншого.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Від’єднати цей комп’ютер?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Від’єднати</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Збережене з’єднання та ключ відновлення буде видалено з цього комп’ютера. Збережіть копію ключа, щоб під’єднатися знову.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Скопійовано</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Сховати пароль</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Показати пароль</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Орієнтовна надійність</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Дуже слабкий</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Слабкий</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Середній</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Надійний</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Дуже надійний</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Без оцінки</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Перевірити на витоки</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Перевірити цей пароль у Have I Been Pwned. Ваш комп’ютер залишать лише перші п’ять символів його хешу.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Перевірка в Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Цей пароль один раз траплявся у відомих витоках. Придумайте новий пароль і змініть його всюди, де ним користуєтеся.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Скільки разів цей пароль траплявся у відомих витоках: %lld. Придумайте новий пароль і змініть його всюди, де ним користуєтеся.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>У відомих витоках збігів немає. Інші витоки все ж можливі.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Сховище незабаром заблокується. Продовжте редагування, щоб воно залишалося відкритим.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Додати запис</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Змінити запис</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Сайт</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Ім’я користувача</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Адреса ел. пошти</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Згенерувати пароль</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Додатково</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Значок</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Нотатки</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Вибрати зображення…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Видалити зображення</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Це зображення не можна використати.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Сховище блокується після 5 хвилин бездіяльності. Незбережені зміни буде втрачено.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Заблокувати</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Вигляд</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Системний</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Світлий</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Темний</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Звукові ефекти</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL ретранслятора</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Локальний ретранслятор</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Пошук</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Очистити пошук</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Синхронізація</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Немає збігів</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Немає даних акаунта</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Виберіть запис</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Виберіть запис ліворуч, щоб переглянути або скопіювати його.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Сховище порожнє</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Поки нічого охороняти. Додайте запис — хай ці двері мають роботу.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Пароль приховано</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Одноразовий код</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Збережено для Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Отримати Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Копіювати ім’я користувача</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Копіювати адресу ел. пошти</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Змінити…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Видалити…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>перевірити збережений пароль</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Видалити цей запис?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Його буде видалено зі сховища на цьому комп’ютері без можливості відновлення.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Розблокувати…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Щоб відкрити його, підтвердьте особу відбитком пальця або паролем для входу.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Щоб відкрити його, підтвердьте особу паролем для входу.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>У цьому встановленні бракує допоміжної програми, яка підтверджує вашу особу, тому сховище залишається заблокованим. Перевстановіть Kestravond Password, щоб це виправити.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Не вдалося прочитати налаштування, тому використовуються типові значення, а значки вебсайтів вимкнено до наступного запуску Kestravond Password. Пошкоджений файл перейменовано на %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Не вдалося прочитати налаштування, тому використовуються типові значення, а значки вебсайтів вимкнено до наступного запуску Kestravond Password. Файл налаштувань залишено без змін.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Не вдалося прочитати налаштування значків вебсайтів, тому значки вебсайтів вимкнено до наступного запуску Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>В’язку ключів заблоковано. Розблокуйте її та спробуйте ще раз. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>У в’язці ключів немає запису сховища. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Тим часом інша програма змінила сховище у в’язці ключів. Нічого не змінено.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Немає доступної служби в’язки ключів. Запустіть її та спробуйте ще раз. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>В’язка ключів не відповіла вчасно. Спробуйте ще раз за мить. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>В’язка ключів не змогла зберегти дані, бо диск заповнено. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>В’язка ключів не змогла виконати запит. Спробуйте ще раз пізніше. Нічого не змінено.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>В’язка ключів відхилила запит. Нічого не змінено.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password хоче %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>скопіювати збережений пароль</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>редагувати збережений запис</translation>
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
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Додати запис</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Імпорт записів…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Редагування</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторити</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вирізати</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставити</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Виділити все</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Вікно</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Не вдалося відкрити запити на схвалення</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Жоден браузер не відкрив %@. Перевірте URL ретранслятора та типовий браузер.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Не вдалося прочитати цей файл.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Цей файл завеликий або надто глибоко вкладений, щоб його прочитати, тому нічого не імпортовано.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Мова</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Пошук мов</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Мова пристрою</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Немає відповідних мов</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Ваше сховище паролів</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Зберігайте тут записи для входу на сайти. Відкривайте сховище за допомогою свого пристрою, коли вони знадобляться.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Кожен вхід схвалюєте ви</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Коли помічник просить виконати вхід, перевірте сайт, акаунт і завдання, перш ніж ухвалити рішення.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Збережіть перший запис</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Відкрийте сховище й виберіть «Додати запис». Пароль можна ввести самостійно або згенерувати під час збереження.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>З поверненням</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Крок %1$@ з %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Відкрити сховище</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Відкрити двері сховища</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Пропустити</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Вимкнути звук</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Увімкнути звук</translation>
        </message>
    </context>
</TS>
