<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>保管庫は使用中です。ほかに起動している Kestravond Password を閉じてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>保管庫はロックされています。</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>本人確認ができなかったため、何も開かれませんでした。</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>このコンピューターには本人確認に使える指紋もログインパスワードもないため、保管庫はロックされたままです。</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>保存された保管庫を読み込めませんでした。保管庫はそのまま残され、ロックされたままです。</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>そのログイン情報はもう存在しません。</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>このログイン情報を使う Web サイトまたはアプリを入力してください。</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>パスワードを入力してください。</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>いずれかの項目が長すぎます。</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Web サイト、ユーザー名、メールアドレスには改行を含められません。</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>メモが長すぎます。</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 件のログイン情報を同期しました。</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 件のログイン情報を同期しました。%lld 件はこのコンピューターにのみ保存されています（アプリ名のもの、またはアカウント情報がないもの）。</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld 件のログイン情報を同期しました。</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld 件のログイン情報を同期しました。%2$lld 件はこのコンピューターにのみ保存されています（アプリ名のもの、またはアカウント情報がないもの）。</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>接続を解除しました。ローカルのログイン情報と暗号化されたコピーは引き続き利用できます。</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>復旧キーをコピーしました（45 秒間有効）。</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>このフォルダは利用できません。ファイルマネージャーで再接続するか、「フォルダを変更」を選択してください。</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>同期を完了できませんでした。接続またはフォルダを確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>一部の項目は、まだキーリングの保護をアップグレードする必要があります。次回ロックを解除したときに Kestravond Password が再試行します。</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>保管庫が変更されました。最新の編集内容を含めるには、もう一度同期してください。</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>同期された 2 件のログイン情報の ID が重複しています。何も変更されていません。</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>これは別の同期された保管庫です。アカウントまたは選択したフォルダを確認してください。</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>ほかのデバイスの 44 文字の復旧キーを入力するか、新しい保管庫用のキーを作成してください。</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>この保管庫には、読み取れないレコードまたは重複したレコードが含まれています。何もインポートされていません。</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>このキーでは同期された保管庫を開けませんでした。復旧キーを確認してください。同期されたコピーはそのまま残されています。</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>この保管庫は同期の上限（4 MB）を超えています。</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>別のデバイスが保管庫を更新しました。「今すぐ同期」をクリックして、最新のコピーを統合してください。</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>以前の同期された保管庫が見つかりません。ファイルを復元するか、正しい同期先に再接続してください。</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>同期フォルダに、この保管庫の競合するコピーがあります。ファイルマネージャーで残したいコピーを保持し、もう一方を削除してから再度同期してください。</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>同期クライアントが、まだ保管庫をこのコンピューターにダウンロードしていません。ダウンロードが終わってから、もう一度「今すぐ同期」をお試しください。</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>アカウントがこのデバイストークンを受け付けませんでした。Kestravond アカウントで新しいトークンを取得してください。</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>同期サービスが要求を完了できませんでした。サーバーが利用可能になってから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>確認に時間がかかりすぎたため中止しました。結果は得られていません。</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned に接続できませんでした。結果は得られていません。</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned は現在混み合っています。結果は得られていません。1 分後にもう一度お試しください。</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned がエラーを返しました。結果は得られていません。</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>応答を読み取れなかったため、結果はありません。</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>パスワード保管庫のロックを解除</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>保存されたパスワードを表示</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>保存されたログイン情報を変更</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>保存されたログイン情報を削除</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>保管庫にログイン情報をインポート</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>パスワードの同期を管理</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>保存されたログイン情報を同期</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>フォルダを使用</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>同期フォルダ</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond アカウント</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>パスワードをコピーしました。60 秒後にクリップボードから消去されます。</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>ユーザー名をコピーしました。</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>メールアドレスをコピーしました。</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>コピーできませんでした。もう一度お試しください。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>操作に失敗しました。何も変更されていません。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>操作に失敗しました。何も保存されていません。</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>ログイン情報を保存しました。</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>ログイン情報を更新しました。</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>ログイン情報を削除しました。</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>そのファイルにログイン情報が見つかりませんでした。</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>インポートしたログイン情報: %d 件</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>インポートしたログイン情報: %d 件。ワンタイムコードは Kestravond® Authenticator 用に保持されています。</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>確認を実行できませんでした。</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>リレーのアドレスを入力してください（例: https://relay.example.com）。</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Web アドレスではありません。https://relay.example.com のように入力してください。</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>HTTPS を使用してください。暗号化されていない HTTP は、このコンピューター上の localhost に対してのみ使用できます。</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>ユーザー名やパスワードは含めないでください。サインインはブラウザで行われます。</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>パス、クエリ、フラグメントを付けず、アドレスのみを入力してください。</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Kestravond® Password を開く…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>保管庫をロック</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>承認インボックスを開く</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Kestravond Password を終了</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>保管庫: ロック解除済み</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>保管庫: ロック中</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>ログイン情報を検索</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>パスワードをコピー</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ログイン情報をインポート…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>今、パスワードはどこに保存されていますか？</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>インストール済み</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>その他のアプリ</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>直接インポート</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>ファイルを使用</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password は、このコンピューター上の %@ に保存されたログイン情報を読み込みます。</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>キーリングのロック解除を求められる場合があります。</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>%@ を開きます。</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>%@ を選択します。</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>ファイルをデスクトップに保存します。</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>ここに戻り、そのファイルを選択します。</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>ほかのアプリから、パスワードを CSV ファイルとしてエクスポートします。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>終わったらファイルを削除してください。ファイルを開いた人は誰でもパスワードを読めてしまいます。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>%@ からインポート</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>ファイルを選択…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>%@ に保存されたログイン情報は見つかりませんでした。</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>許可されなかったため、何もインポートされませんでした。</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>%@ に保存されたログイン情報を読み取れませんでした。代わりにファイルを使ってインポートしてください。</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>パスワードを同期</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>同期方法</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>ユーザー名またはメールアドレスのある Web サイトのログイン情報を同期できます。その他のログイン情報はこのコンピューターに残ります。</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Kestravond Quorlen でデバイスを管理</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Kestravond Quorlen のデバイストークン</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>各デバイスで、同期クライアントが同期している同じ同期フォルダを選択してください。ローカルフォルダを選ぶと、暗号化されたファイルはこのコンピューターに保存されます。</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>フォルダを選択…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>復旧キー</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>ほかのデバイスのキーを使うか、初回の同期用にキーを作成してください。キーのコピーは保管しておいてください。接続すると最初から統合し直すため、別のデバイスで削除したログイン情報が復元されることがあります。</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>復旧キーを作成</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>キーを隠す</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>キーを表示</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>キーをコピー</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>変更を取り消す</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>デバイストークンを変更…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>フォルダを変更…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>接続を解除…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>今すぐ同期</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>同期中…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>最初から統合し直しますか？</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>統合し直す</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>この接続先には、異なる保管庫または未確認の保管庫があります。一方のデバイスで削除したログイン情報が、もう一方から復元される場合があります。</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>このコンピューターの接続を解除しますか？</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>接続を解除</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>保存された接続情報と復旧キーがこのコンピューターから削除されます。再接続できるよう、キーのコピーを保管しておいてください。</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>コピーしました</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>パスワードを隠す</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>パスワードを表示</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>推定強度</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>非常に弱い</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>弱い</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>強い</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>非常に強い</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>未評価</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>既知の漏えいを確認</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Have I Been Pwned でこのパスワードを確認します。このコンピューターから送信されるのは、ハッシュの先頭 5 文字だけです。</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Have I Been Pwned で確認中…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>このパスワードは既知の漏えいで 1 回見つかりました。新しいパスワードを決めて、使用しているすべての場所で変更してください。</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>このパスワードは既知の漏えいで %lld 回見つかりました。新しいパスワードを決めて、使用しているすべての場所で変更してください。</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>既知の漏えいに一致するものはありません。ほかの経路で流出している可能性はあります。</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>まもなく保管庫がロックされます。開いたままにするには、編集を続けてください。</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>編集を続ける</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ログイン情報を追加</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>ログイン情報を編集</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web サイト</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>ユーザー名</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>メールアドレス</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>パスワードを生成</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>その他のオプション</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>アイコン</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>画像を選択…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>画像を削除</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>その画像は使用できませんでした。</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>操作のない状態が 5 分続くと、保管庫はロックされます。保存していない編集内容は失われます。</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>ロック</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>効果音</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>リレー URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>ローカルリレーを使用</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>検索をクリア</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同期</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>一致する項目はありません</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>アカウント情報なし</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>ログイン情報を選択</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>左側のログイン情報を選択すると、表示やコピーができます。</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>保管庫は空です</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>まだ守るものがありません。ログイン情報を追加して、この扉に仕事を与えましょう。</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>パスワードは非表示</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>ワンタイムコード</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Kestravond® Authenticator 用に保持されています。</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Authenticator を入手</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>ユーザー名をコピー</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>メールアドレスをコピー</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>編集…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>削除…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>保存されたパスワードを確認</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>このログイン情報を削除しますか？</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>このコンピューターの保管庫から削除され、元に戻すことはできません。</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>ロック解除…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>開くには、指紋またはログインパスワードで本人確認をしてください。</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>開くには、ログインパスワードで本人確認をしてください。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続ける</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>本人確認を行うヘルパーがこのインストールに見つからないため、保管庫はロックされたままです。Kestravond Password を再インストールして修正してください。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>設定を読み込めなかったため、既定の設定を使用しており、Kestravond Password を次に起動するまで Webサイトのアイコンはオフになります。破損したファイルの名前を %@ に変更しました。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>設定を読み込めなかったため、既定の設定を使用しており、Kestravond Password を次に起動するまで Webサイトのアイコンはオフになります。設定ファイルは元のまま残しています。</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Webサイトのアイコンの設定を読み込めなかったため、Kestravond Password を次に起動するまで Webサイトのアイコンはオフになります。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>キーリングがロックされています。ロックを解除してからもう一度お試しください。何も変更されていません。</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>キーリングに保管庫の項目がありません。何も変更されていません。</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>その間に別のプログラムがキーリング内の保管庫を変更しました。何も変更されていません。</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>利用できるキーリングサービスがありません。サービスを起動してからもう一度お試しください。何も変更されていません。</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>キーリングが時間内に応答しませんでした。少し待ってからもう一度お試しください。何も変更されていません。</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>ディスクがいっぱいのため、キーリングは保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>キーリングは要求を完了できませんでした。後でもう一度お試しください。何も変更されていません。</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>キーリングが要求を拒否しました。何も変更されていません。</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Passwordが%@しようとしています。</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>保存されたパスワードをコピー</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>保存されたログイン情報を編集</translation>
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
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>ログイン情報を追加</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>ログイン情報をインポート…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>取り消す</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直す</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>切り取り</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべてを選択</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ウインドウ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>承認インボックスを開けませんでした</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>%@ を開けるブラウザがありませんでした。リレー URL と既定のブラウザを確認してください。</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>そのファイルを読み込めませんでした。</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>そのファイルは大きすぎるか入れ子が深すぎるため読み込めず、何もインポートされませんでした。</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>言語を検索</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>デバイスの言語を使用</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>一致する言語はありません</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>パスワード保管庫</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Web サイトのログイン情報をここに保存しましょう。必要なときは、このデバイスで本人確認をして保管庫を開けます。</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>サインインはすべてあなたが承認</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>アシスタントがサインインを求めてきたら、Web サイト、アカウント、作業内容を確認してから判断してください。</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>最初のログイン情報を保存</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>保管庫を開いて「ログイン情報を追加」を選択します。パスワードは自分で入力することも、保存時に生成することもできます。</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>おかえりなさい</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>ステップ %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続ける</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>保管庫を開く</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>保管庫の扉を開く</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>紹介をスキップ</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>音声をミュート</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>音声を有効にする</translation>
        </message>
    </context>
</TS>
