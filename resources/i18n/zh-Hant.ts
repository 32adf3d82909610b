<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>保險庫正在使用中。請關閉其他正在執行的 Kestravond Password，然後再試一次。</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>保險庫已鎖定。</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>未通過驗證，因此沒有開啟任何內容。</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>這台電腦沒有可用來驗證你身分的指紋或登入密碼，因此保險庫會保持鎖定。</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>無法讀取已儲存的保險庫。保險庫未被更動，並保持鎖定。</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>該登入資訊已不存在。</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>請輸入此登入資訊所屬的網站或應用程式。</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>請輸入密碼。</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>其中一個欄位過長。</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>網站、使用者名稱和電子郵件地址不能包含換行。</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>備註過長。</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>已同步 1 筆登入資訊。</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>已同步 1 筆登入資訊。另有 %lld 筆僅保留在這台電腦上（應用程式名稱或沒有帳號資料）。</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>已同步 %lld 筆登入資訊。</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>已同步 %1$lld 筆登入資訊。另有 %2$lld 筆僅保留在這台電腦上（應用程式名稱或沒有帳號資料）。</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>已中斷連線。你的本機登入資訊和加密副本仍可使用。</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>已複製復原金鑰，將保留 45 秒。</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>此資料夾無法使用。請在檔案管理員中重新連接，或選擇「更改資料夾」。</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>無法完成同步。請檢查網路連線或資料夾，然後再試一次。</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>部分項目仍需升級鑰匙圈保護。下次解鎖時，Kestravond Password 會再試一次。</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>你的保險庫已變更。請再同步一次，以納入最新的編輯內容。</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>兩筆已同步的登入資訊具有相同的 ID。未做任何變更。</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>這是另一個同步的保險庫。請檢查帳號或所選的資料夾。</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>請輸入來自其他裝置的 44 個字元復原金鑰，或為新的保險庫建立金鑰。</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>此保險庫包含無法讀取或重複的記錄。未匯入任何內容。</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>此金鑰無法開啟同步的保險庫。請檢查你的復原金鑰。同步的副本保持不變。</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>此保險庫超過 4 MB 的同步上限。</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>另一部裝置更新了保險庫。請按一下「立即同步」以合併最新的副本。</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>先前同步的保險庫已遺失。請還原該檔案，或重新連接到正確的位置。</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>你的同步資料夾中有此保險庫的衝突副本。請在檔案管理員中保留想要的副本並移除另一份，然後再同步。</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>你的同步用戶端尚未將保險庫下載到這台電腦。請等候檔案下載完成，然後再次嘗試「立即同步」。</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>帳號不接受此裝置權杖。請在你的 Kestravond 帳號中取得新的權杖。</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>同步服務無法完成要求。請在伺服器可用時再試一次。</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>檢查時間過長，已停止。未取得任何結果。</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>無法連線至 Have I Been Pwned。未取得任何結果。</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned 目前忙碌中。未取得任何結果。請一分鐘後再試一次。</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned 傳回錯誤。未取得任何結果。</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>無法讀取回應，因此沒有結果。</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>解鎖你的密碼保險庫</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>顯示已儲存的密碼</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>更改已儲存的登入資訊</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>刪除已儲存的登入資訊</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>將登入資訊匯入你的保險庫</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>管理密碼同步</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>同步你儲存的登入資訊</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>使用資料夾</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>同步資料夾</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond 帳號</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>已複製密碼。將在 60 秒後從剪貼簿清除。</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>已複製使用者名稱。</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>已複製電子郵件地址。</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>無法複製。請再試一次。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>操作未成功。未做任何變更。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>操作未成功。未儲存任何內容。</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>已儲存登入資訊。</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>已更新登入資訊。</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>已刪除登入資訊。</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>該檔案中找不到登入資訊。</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>已匯入的登入資訊：%d 筆</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>已匯入的登入資訊：%d 筆。其一次性驗證碼已保留給 Kestravond® Authenticator。</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>無法執行檢查。</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>請輸入中繼位址，例如 https://relay.example.com。</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>這不是網址。請試試 https://relay.example.com。</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>請使用 HTTPS。只有這台電腦上的 localhost 才接受一般 HTTP。</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>請勿包含使用者名稱或密碼。登入仍會在瀏覽器中進行。</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>只需輸入位址本身，不要包含路徑、查詢或片段。</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>開啟 Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>鎖定保險庫</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>開啟審核收件匣</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>結束 Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>保險庫已解鎖</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>保險庫已鎖定</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>搜尋登入資訊</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>複製密碼</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>匯入登入資訊…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>你的密碼目前存放在哪裡？</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安裝</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>其他應用程式</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>直接匯入</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>透過檔案匯入</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password 會讀取這台電腦上 %@ 中儲存的登入資訊。</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>你的鑰匙圈可能會先要求你解鎖。</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>開啟 %@。</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>選擇 %@。</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>將檔案儲存到桌面。</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>回到這裡並選擇該檔案。</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>從其他應用程式 將密碼匯出為 CSV 檔案。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>完成後請刪除該檔案。任何開啟它的人都能讀取你的密碼。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>從 %@ 匯入</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>選擇檔案…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>在 %@ 中找不到已儲存的登入資訊。</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>未獲得許可，因此未匯入任何內容。</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>無法讀取 %@ 中儲存的登入資訊。請改用檔案匯入。</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>同步密碼</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>同步方式</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>包含使用者名稱或電子郵件地址的網站登入資訊可以同步。其他登入資訊會保留在這台電腦上。</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>在 Kestravond Quorlen 中管理裝置</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>來自 Kestravond Quorlen 的裝置權杖</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>請在每部裝置上選擇同一個同步資料夾，並確保同步用戶端讓它保持同步。若選擇本機資料夾，加密檔案會保留在這台電腦上。</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>選擇資料夾…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>復原金鑰</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>請使用來自其他裝置的金鑰，或為首次同步建立金鑰。請保留一份副本。連接後會重新開始合併，可能會還原在其他裝置上刪除的登入資訊。</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>建立復原金鑰</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>隱藏金鑰</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>顯示金鑰</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>複製金鑰</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>取消變更</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>更改裝置權杖…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>更改資料夾…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>中斷連線…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>立即同步</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>正在同步…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>要重新開始合併嗎？</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>重新合併</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>此連線包含不同或未經驗證的保險庫。在一部裝置上刪除的登入資訊可能會從另一部裝置還原。</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>要中斷這台電腦的連線嗎？</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>中斷連線</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>這會從這台電腦移除已儲存的連線和復原金鑰。請保留金鑰副本，以便重新連接。</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>已複製</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>隱藏密碼</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>顯示密碼</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>預估強度</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>非常弱</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>弱</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>強</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>非常強</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>未評分</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>檢查已知外洩事件</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>在 Have I Been Pwned 檢查此密碼。只有其雜湊值的前五個字元會離開你的電腦。</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>正在透過 Have I Been Pwned 檢查…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>此密碼在已知外洩事件中出現過 1 次。請設定新密碼，並在所有使用它的地方更改。</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>此密碼在已知外洩事件中出現過 %lld 次。請設定新密碼，並在所有使用它的地方更改。</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>在已知外洩事件中找不到相符項目，但仍可能透過其他途徑外洩。</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>保險庫即將鎖定。繼續編輯即可讓它保持開啟。</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>繼續編輯</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>新增登入資訊</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>編輯登入資訊</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>網站</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>電子郵件地址</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>產生密碼</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>更多選項</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>圖示</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>選擇圖片…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>移除圖片</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>無法使用該圖片。</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>閒置 5 分鐘後保險庫會鎖定。未儲存的編輯內容將會遺失。</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>鎖定</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外觀</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系統</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>淺色</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>音效</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>中繼 URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>使用本機中繼</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>清除搜尋</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同步</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>沒有相符項目</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>沒有帳號資料</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>選擇登入資訊</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>在左側選擇登入資訊即可查看或複製。</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>你的保險庫是空的</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>還沒有需要守護的東西。新增一筆登入資訊，讓這扇門派上用場。</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>密碼已隱藏</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>一次性驗證碼</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>已保留給 Kestravond® Authenticator。</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>取得 Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>複製使用者名稱</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>複製電子郵件地址</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>編輯…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>刪除…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>檢查已儲存的密碼</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>要刪除此登入資訊嗎？</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>它會從這台電腦的保險庫中移除，且無法復原。</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>解鎖…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>請使用指紋或登入密碼驗證以開啟。</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>請使用登入密碼驗證以開啟。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>此安裝中缺少用來驗證你身分的輔助程式，因此保險庫仍保持鎖定。請重新安裝 Kestravond Password 以解決此問題。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>無法讀取設定，因此正在使用預設設定，網站圖示在 Kestravond Password 再次啟動前保持關閉。損壞的檔案已重新命名為 %@。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>無法讀取設定，因此正在使用預設設定，網站圖示在 Kestravond Password 再次啟動前保持關閉。設定檔保持原樣。</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>無法讀取網站圖示設定，因此網站圖示在 Kestravond Password 再次啟動前保持關閉。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>鑰匙圈已鎖定。請將其解鎖後再試一次。未做任何變更。</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>鑰匙圈中缺少保險庫項目。未做任何變更。</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>在此期間，另一個程式變更了鑰匙圈中的保險庫。未做任何變更。</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>沒有可用的鑰匙圈服務。請啟動一個後再試一次。未做任何變更。</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>鑰匙圈未及時回應。請稍後再試一次。未做任何變更。</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>磁碟已滿，鑰匙圈無法儲存。未做任何變更。</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>鑰匙圈無法完成要求。請稍後再試一次。未做任何變更。</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>鑰匙圈拒絕了要求。未做任何變更。</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password 想要%@。</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>拷貝已儲存的密碼</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>編輯已儲存的登入資訊</translation>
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
            <translation>設定</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>新增登入資訊</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>匯入登入資訊…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>復原</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪下</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>視窗</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>無法開啟審核收件匣</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>沒有瀏覽器能開啟 %@。請檢查中繼 URL 和預設瀏覽器。</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>無法讀取該檔案。</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>該檔案過大或巢狀層級過深，無法讀取，因此未匯入任何內容。</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>搜尋語言</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>使用裝置語言</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>沒有相符的語言</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>你的密碼保險庫</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>在這裡儲存你的網站登入資訊。需要時，透過你的裝置驗證即可開啟保險庫。</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>每次登入都由你核准</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>當助理要求登入時，請先檢查網站、帳號和工作內容，再做決定。</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>儲存第一筆登入資訊</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>開啟保險庫並選擇「新增登入資訊」。儲存時可以輸入密碼，也可以產生一組。</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>歡迎回來</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>第 %1$@ 步，共 %2$@ 步</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>開啟保險庫</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>開啟保險庫大門</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>略過簡介</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>靜音</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>開啟聲音</translation>
        </message>
    </context>
</TS>
