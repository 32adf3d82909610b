<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Хранилище занято. Закройте другие копии Password и повторите попытку.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Хранилище заблокировано.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Личность не подтверждена, поэтому ничего не открыто.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>На этом компьютере нет отпечатка пальца или пароля для входа, чтобы подтвердить вашу личность, поэтому хранилище остаётся заблокированным.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Не удалось прочитать сохранённое хранилище. Оно не изменено и остаётся заблокированным.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Этой записи больше нет.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Укажите сайт или приложение для этой записи.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Введите пароль.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Одно из полей слишком длинное.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Сайт, имя пользователя и адрес эл. почты не могут содержать переносы строк.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Заметки слишком длинные.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Синхронизирована 1 запись.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Синхронизирована 1 запись. Только на этом компьютере оставлено: %lld (имя приложения или нет данных аккаунта).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Синхронизировано записей: %lld.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Синхронизировано записей: %1$lld. Только на этом компьютере оставлено: %2$lld (имя приложения или нет данных аккаунта).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Отключено. Ваши локальные записи и зашифрованная копия по-прежнему доступны.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Ключ восстановления скопирован на 45 секунд.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Папка недоступна. Подключите её снова в файловом менеджере или выберите «Сменить папку».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Не удалось завершить синхронизацию. Проверьте подключение или папку и повторите попытку.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Некоторым элементам всё ещё нужна усиленная защита связки ключей. Password повторит попытку при следующей разблокировке.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Хранилище изменилось. Синхронизируйте снова, чтобы учесть последние правки.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>У двух синхронизированных записей одинаковый идентификатор. Ничего не изменено.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Это другое синхронизированное хранилище. Проверьте аккаунт или выбранную папку.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Введите ключ восстановления из 44 символов с другого устройства или создайте ключ для нового хранилища.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>В хранилище есть нечитаемые или повторяющиеся записи. Ничего не импортировано.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Этот ключ не открывает синхронизированное хранилище. Проверьте ключ восстановления. Синхронизированная копия не тронута.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Хранилище превышает лимит синхронизации в 4 МБ.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Другое устройство обновило хранилище. Нажмите «Синхронизировать», чтобы объединить последнюю копию.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Прежнее синхронизированное хранилище отсутствует. Восстановите файл или подключитесь к нужному месту.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>В папке синхронизации есть конфликтующие копии этого хранилища. Оставьте нужную копию в файловом менеджере и удалите другую, прежде чем синхронизировать снова.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Клиент синхронизации ещё не загрузил хранилище на этот компьютер. Дождитесь загрузки файла и снова нажмите «Синхронизировать».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Аккаунт не принял этот токен устройства. Получите новый токен в аккаунте Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Служба синхронизации не смогла выполнить запрос. Повторите попытку, когда сервер будет доступен.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Проверка длилась слишком долго и была остановлена. Ничего не выяснено.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Не удалось связаться с Have I Been Pwned. Ничего не выяснено.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned сейчас перегружен. Ничего не выяснено. Повторите попытку через минуту.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned вернул ошибку. Ничего не выяснено.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Не удалось прочитать ответ, поэтому результата нет.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>разблокировать хранилище паролей</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>показать сохранённый пароль</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>изменить сохранённую запись</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>удалить сохранённую запись</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>импортировать записи в хранилище</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>управлять синхронизацией паролей</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>синхронизировать сохранённые записи</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Использовать папку</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Папка синхронизации</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Аккаунт Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Пароль скопирован. Он будет удалён из буфера обмена через 60 секунд.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Имя пользователя скопировано.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Адрес эл. почты скопирован.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Не удалось скопировать. Повторите попытку.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Не получилось. Ничего не изменено.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Не получилось. Ничего не сохранено.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Запись сохранена.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Запись обновлена.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Запись удалена.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>В этом файле не найдено записей.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Импортировано записей: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Импортировано записей: %d. Их одноразовые коды сохранены для Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Не удалось выполнить проверку.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Введите адрес ретранслятора, например https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Это не веб-адрес. Попробуйте https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Используйте HTTPS. Обычный HTTP допускается только для localhost на этом компьютере.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Не указывайте в адресе имя пользователя или пароль. Вход выполняется в браузере.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Укажите только адрес, без пути, запроса и фрагмента.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Открыть Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Заблокировать хранилище</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Открыть запросы на одобрение</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Выйти из Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Хранилище разблокировано</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Хранилище заблокировано</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Поиск записей</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Копировать пароль</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Импорт записей…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Где сейчас хранятся ваши пароли?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Установлен</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Не установлен</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Другое приложение</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Импорт напрямую</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Из файла</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password прочитает записи, сохранённые в %@ на этом компьютере.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Возможно, сначала потребуется разблокировать связку ключей.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Откройте %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Выберите %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Сохраните файл на рабочий стол.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Вернитесь сюда и выберите этот файл.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Экспортируйте пароли из другого приложения в файл CSV.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Потом удалите файл: любой, кто его откроет, сможет прочитать ваши пароли.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Импорт из %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Выбрать файл…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>В %@ не найдено сохранённых записей.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Разрешение не получено, поэтому ничего не импортировано.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Не удалось прочитать записи, сохранённые в %@. Выполните импорт из файла.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Синхронизация паролей</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Способ синхронизации</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Синхронизируются записи сайтов с именем пользователя или адресом эл. почты. Остальные записи остаются на этом компьютере.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Управление устройствами в Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Токен устройства из Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Выберите одну и ту же папку синхронизации на каждом устройстве — ту, которую поддерживает в актуальном состоянии клиент синхронизации. Локальная папка хранит зашифрованный файл на этом компьютере.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Выбрать папку…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Ключ восстановления</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Используйте ключ с другого устройства или создайте ключ для первой синхронизации. Сохраните копию. Подключение запускает новое объединение и может восстановить записи, удалённые на другом устройстве.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Создать ключ восстановления</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Скрыть ключ</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Показать ключ</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Копировать ключ</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Отменить изменения</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Сменить токен устройства…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Сменить папку…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Отключить…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Синхронизировать</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Синхронизация…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Начать новое объединение?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Начать объединение</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>У этого подключения другое или непроверенное хранилище. Записи, удалённые на одном устройстве, могут быть восстановлены с другого.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Отключить этот компьютер?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Сохранённое подключение и ключ восстановления будут удалены с этого компьютера. Сохраните копию ключа, чтобы подключиться снова.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Скопировано</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Скрыть пароль</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Показать пароль</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Примерная надёжность</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Очень слабый</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Слабый</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Надёжный</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Очень надёжный</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Без оценки</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Проверить на утечки</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Проверить этот пароль в Have I Been Pwned. Ваш компьютер покинут только первые пять символов его хеша.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Проверка в Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Этот пароль один раз встречался в известных утечках. Придумайте новый пароль и замените его везде, где он используется.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Сколько раз этот пароль встречался в известных утечках: %lld. Придумайте новый пароль и замените его везде, где он используется.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>В известных утечках совпадений нет. Другие утечки всё же возможны.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Хранилище скоро заблокируется. Продолжите редактирование, чтобы оно осталось открытым.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Добавить запись</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Изменить запись</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Сайт</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Имя пользователя</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Адрес эл. почты</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Создать пароль</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Дополнительно</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Значок</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Заметки</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Выбрать изображение…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Удалить изображение</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Это изображение нельзя использовать.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Хранилище блокируется после 5 минут бездействия. Несохранённые правки будут потеряны.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Заблокировать</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Системное</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлое</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Тёмное</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Звуковые эффекты</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL ретранслятора</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Локальный ретранслятор</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Очистить поиск</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Синхронизация</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Нет совпадений</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Нет данных аккаунта</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Выберите запись</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Выберите запись слева, чтобы просмотреть или скопировать её.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Хранилище пусто</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Охранять пока нечего. Добавьте запись — пусть у этой двери появится работа.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Пароль скрыт</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Одноразовый код</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Сохранён для Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Установить Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Копировать имя пользователя</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Копировать адрес эл. почты</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Удалить…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>проверить сохранённый пароль</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Удалить эту запись?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Она будет удалена из хранилища на этом компьютере без возможности восстановления.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Разблокировать…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Чтобы открыть его, подтвердите личность отпечатком пальца или паролем для входа.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Чтобы открыть его, подтвердите личность паролем для входа.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>В этой установке нет вспомогательной программы, которая подтверждает вашу личность, поэтому хранилище остаётся заблокированным. Переустановите Kestravond Password, чтобы это исправить.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Не удалось прочитать настройки, поэтому используются значения по умолчанию, а значки сайтов отключены до следующего запуска Kestravond Password. Повреждённый файл переименован в %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Не удалось прочитать настройки, поэтому используются значения по умолчанию, а значки сайтов отключены до следующего запуска Kestravond Password. Файл настроек оставлен без изменений.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Не удалось прочитать настройку значков сайтов, поэтому значки сайтов отключены до следующего запуска Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Связка ключей заблокирована. Разблокируйте её и повторите попытку. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>В связке ключей нет записи хранилища. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Тем временем другая программа изменила хранилище в связке ключей. Ничего не изменено.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Служба связки ключей недоступна. Запустите её и повторите попытку. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Связка ключей не ответила вовремя. Повторите попытку чуть позже. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Связка ключей не смогла сохранить данные: диск заполнен. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Связка ключей не смогла выполнить запрос. Повторите попытку позже. Ничего не изменено.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Связка ключей отклонила запрос. Ничего не изменено.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password хочет %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>скопировать сохранённый пароль</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>отредактировать сохранённую запись</translation>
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
            <translation>Настройки</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Добавить запись</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Импорт записей…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выделить всё</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Не удалось открыть запросы на одобрение</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Ни один браузер не открыл %@. Проверьте URL ретранслятора и браузер по умолчанию.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Не удалось прочитать этот файл.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Этот файл слишком большой или слишком глубоко вложенный, чтобы его прочитать, поэтому ничего не импортировано.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Поиск языков</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Язык устройства</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Нет подходящих языков</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Ваше хранилище паролей</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Сохраняйте здесь записи для входа на сайты. Открывайте хранилище с помощью своего устройства, когда они понадобятся.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Каждый вход одобряете вы</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Когда помощник просит выполнить вход, проверьте сайт, аккаунт и задачу, прежде чем принять решение.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Сохраните первую запись</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Откройте хранилище и выберите «Добавить запись». Пароль можно ввести самостоятельно или создать при сохранении.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>С возвращением</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Шаг %1$@ из %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Открыть хранилище</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Открыть дверь хранилища</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Выключить звук</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Включить звук</translation>
        </message>
    </context>
</TS>
